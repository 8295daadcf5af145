#pragma once

#include <functional>
#include <string>

#include "platform/console.h"

namespace sundial {

/// Runs a program's main routine on the terminal or the plain stream, writes the fatal report if it fails,
/// and returns the exit status.
int runProgram(const char* programName, const std::function<void(Console&)>& mainRoutine);

/// Puts a program of this program's own folder in its place, whatever the case of its name.
[[noreturn]] void chainToProgram(Console& console, const std::string& fileName);

}  // namespace sundial
