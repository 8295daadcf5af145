#include "platform/host/terminal_mode.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string_view>

#include "platform/host/input.h"
#include "platform/host/painter.h"

namespace sundial {
namespace {

// A signal handler can reach nothing but globals.
termios usersMode;
volatile std::sig_atomic_t held = 0;

void giveBack() {
    if (held != 0) tcsetattr(STDIN_FILENO, TCSANOW, &usersMode);
    held = 0;
}

/// The way out when there is no time for a last frame. Safe in a signal handler.
void abandon() {
    if (held == 0) return;
    constexpr std::string_view cancelSequence = "\x18";
    constexpr std::string_view belowEverything = "\x1B[999;1H\n";
    for (const std::string_view text : {cancelSequence, restoreStyles, belowEverything}) {
        if (write(STDOUT_FILENO, text.data(), text.size()) < 0) break;
    }
    giveBack();
}

void abandonAndDie(int signal) {
    abandon();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void prepareWaysOut() {
    tcgetattr(STDIN_FILENO, &usersMode);
    for (const int signal : {SIGTERM, SIGHUP, SIGQUIT, SIGABRT}) handleSignal(signal, abandonAndDie);
    std::atexit(abandon);  // the desktop's library exits by itself when the desktop goes away
}

}  // namespace

TerminalMode::TerminalMode() {
    [[maybe_unused]] static const bool prepared = (prepareWaysOut(), true);
    termios raw = usersMode;
    raw.c_lflag &= ~(ICANON | ECHO | ISIG | IEXTEN);
    raw.c_iflag &= ~(ICRNL | INLCR | IGNCR | ISTRIP | IXON);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // Keys typed ahead are kept. From the background this waits for the foreground, so the terminal
    // is ours only afterwards.
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    held = 1;
}

TerminalMode::~TerminalMode() {
    giveBack();
}

}  // namespace sundial
