// Runs each program whole by pipe, the menu after it included, in turn with a program that does nothing,
// and prints the ratio of the median times and the peak memory.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/dialogues.h"

namespace sundial {
namespace {

// An odd count leaves one true middle value: median() takes index 201 / 2 = 100, with 100 times on
// each side.
constexpr int rounds = 201;

struct Cost {
    double seconds;
    long kilobytes;
};

// The input is written before there is a reader, so it must fit in the pipe's buffer; a longer one
// would block here for good.
Cost measure(const std::string& program, const std::string& input) {
    std::array<int, 2> in{};
    std::array<int, 2> out{};
    if (pipe2(in.data(), O_CLOEXEC) != 0 || pipe2(out.data(), O_CLOEXEC) != 0 ||
        write(in[1], input.data(), input.size()) < 0) {
        throw std::runtime_error("no pipe");
    }
    // With no writer left, the child meets end of file after the last answer instead of waiting
    // for more.
    close(in[1]);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // Copies made by dup2 do not inherit O_CLOEXEC, so these two survive execl while the
        // pipes' own descriptors close.
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), nullptr);
        // Reached only if execl fails; _exit leaves the parent's copied stdio buffers unflushed,
        // and the status makes the parent throw.
        _exit(EXIT_FAILURE);
    }
    close(in[0]);
    // While the parent held this end open, the read loop below would never see end of file.
    close(out[1]);
    // Draining the output keeps the child from stalling on a full pipe.
    for (std::array<char, 65536> block; read(out[0], block.data(), block.size()) > 0;) continue;
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, where getrusage would merge the children of every
    // round.
    if (wait4(child, &status, 0, &usage) != child || status != 0) throw std::runtime_error(program + " failed");
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    close(out[0]);
    return {elapsed.count(), usage.ru_maxrss};
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void report(const std::string& name, const Answers& answers) {
    std::vector<double> idleTimes;
    std::vector<double> times;
    long peakKilobytes = 0;
    for (int round = 0; round < rounds; ++round) {
        // Taking turns spreads a drift in the machine's load over both medians.
        idleTimes.push_back(measure(IDLE_PROGRAM, "").seconds);
        const Cost cost = measure(PROGRAM_DIR "/" + name, typed(answers + Answers{"0"}));
        times.push_back(cost.seconds);
        peakKilobytes = std::max(peakKilobytes, cost.kilobytes);
    }
    std::printf("%-10s %10.1f %9.1f\n", name.c_str(), median(times) / median(idleTimes),
                static_cast<double>(peakKilobytes) / 1024);
}

}  // namespace
}  // namespace sundial

int main() try {
    const sundial::ScratchFolder folder;
    std::printf("%-10s %10s %9s\n", "program", "times idle", "peak MB");
    for (const auto& [name, answers] : sundial::wholeDialogues()) sundial::report(name, answers);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
