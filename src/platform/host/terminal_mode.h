#pragma once

namespace sundial {

/// Holds the terminal in raw mode. It is given back also when a signal or a library ends the program.
class TerminalMode {
public:
    TerminalMode();
    TerminalMode(const TerminalMode&) = delete;
    TerminalMode& operator=(const TerminalMode&) = delete;
    ~TerminalMode();
};

}  // namespace sundial
