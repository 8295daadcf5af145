#pragma once

#include <string>

#include "platform/keys.h"
#include "platform/screen.h"

namespace sundial {

constexpr int longestAnswer = 255;

/// A line being typed. Its echo begins `caret` cells before the screen's cursor.
struct LineEditor {
    std::string text;
    int caret = 0;  ///< the number of characters before the insertion point
};

/// Applies an editing key to the line and to its echo. Any other key changes nothing.
void editLine(LineEditor& editor, Screen& screen, Key key);

}  // namespace sundial
