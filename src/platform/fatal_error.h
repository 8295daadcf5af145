#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace sundial {

enum class Failure {
    divisionByZero,
    overflow,
    illegalCall,
    fileNotFound,
    inputPastEnd,
    deviceUnavailable,
    outOfPaper,
    deviceFault,
    deviceTimeout,
    interrupted,
};

/// Where a failure arose, as the report shows it: a checksum of the source file's name, and the line.
struct Place {
    std::uint16_t file;
    std::uint16_t line;
};

/// As a default argument, the place of the call.
constexpr Place here(const char* path = __builtin_FILE(), int line = __builtin_LINE()) {
    std::uint16_t checksum = 0;
    for (; *path != '\0'; ++path) {
        checksum = *path == '/' ? 0 : static_cast<std::uint16_t>(checksum * 31 + *path);
    }
    return {checksum, static_cast<std::uint16_t>(line)};
}

/// Ends the program: `runProgram` catches it and writes the report.
struct FatalError : std::exception {
    explicit FatalError(Failure cause, Place origin = here()) : failure(cause), place(origin) {}

    /// The Italian message.
    const char* what() const noexcept override;

    Failure failure;
    Place place;
};

/// The first line of the fatal report.
std::string describeFailure(const FatalError& error, std::string programName);

}  // namespace sundial
