#pragma once

#include <string>

namespace sundial {

/// The folder that holds the running program.
std::string ownFolder();

/// Starts the program at `path` in place of this one, with no shell and no arguments.
[[noreturn]] void replaceProcess(const std::string& path);

}  // namespace sundial
