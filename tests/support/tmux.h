#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/scratch.h"

namespace sundial {

/// A real terminal with a shell in it, in the current directory. Without `display` it has no desktop.
class Tmux {
public:
    Tmux(int columns, int rows, const std::string& display = "");
    Tmux(const Tmux&) = delete;
    Tmux& operator=(const Tmux&) = delete;
    ~Tmux();

    /// Starts a program. Its process number goes to the file "pid".
    /// When it ends the shell says "status N", and "restored" if the terminal's mode is as before.
    void start(const std::string& program) const;

    void answer(const Answers& answers) const;

    /// By tmux's name for it: "C-c", "Left".
    void press(const std::string& key) const;

    void resize(int columns, int rows) const;

    std::string screen(const std::string& options = "") const;
    std::string screenAndScrollback() const { return screen("-S -"); }

    /// The value of one of tmux's formats: "#{cursor_y}".
    std::string query(const std::string& format) const;

    /// Waits for the text to be on the screen.
    testing::AssertionResult shows(const std::string& text) const;

private:
    std::string command(const std::string& arguments) const;

    std::string socket_ = std::filesystem::absolute("tmux-socket");
};

}  // namespace sundial
