#include "platform/host/input.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace sundial {
namespace {

/// The handler writes a signal's number to one end, and `nextInput` waits on the other.
std::array<int, 2> signalPipe{-1, -1};

void queueSignal(int signal) {
    const int savedError = errno;
    const auto number = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &number, 1);
    errno = savedError;
}

/// A standard stream that was closed would lend its number to the next file that is opened.
void occupyStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) < 0) open("/dev/null", O_RDONLY);
    }
}

}  // namespace

void handleSignal(int signal, void (*handler)(int)) {
    struct sigaction action = {};
    sigaction(signal, nullptr, &action);
    if (action.sa_handler == SIG_IGN) return;
    action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

void watchSignals(std::initializer_list<int> signals) {
    occupyStandardStreams();
    if (pipe2(signalPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
    for (const int signal : signals) handleSignal(signal, queueSignal);
    // Handled rather than ignored, since the next program would inherit the ignoring.
    for (const int signal : {SIGPIPE, SIGXFSZ}) handleSignal(signal, [](int) {});
}

InputEvent nextInput(std::optional<std::chrono::milliseconds> timeout) {
    using Kind = InputEvent::Kind;
    while (true) {
        std::array<pollfd, 2> sources{{{signalPipe[0], POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}}};
        const int ready = poll(sources.data(), sources.size(), timeout ? static_cast<int>(timeout->count()) : -1);
        if (ready == 0) return {Kind::timeout};
        if (ready > 0) {
            const bool signalled = sources[0].revents != 0;
            unsigned char byte = 0;
            const ssize_t count = read(sources[signalled ? 0 : 1].fd, &byte, 1);
            if (count == 1) return {signalled ? Kind::signal : Kind::byte, byte};
            if (count == 0) return {Kind::endOfInput};
        }
        if (errno != EINTR && errno != EAGAIN) return {Kind::endOfInput};
    }
}

}  // namespace sundial
