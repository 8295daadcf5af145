#pragma once

#include <memory>
#include <string>

#include "platform/console.h"

namespace sundial {

/// Whether standard input and standard output are both a terminal.
bool hasTerminal();

/// The host for a terminal. While the screen is a graphics one, a window shows it too if there is a desktop.
std::unique_ptr<Host> openTerminal(const std::string& windowTitle);

}  // namespace sundial
