#pragma once

#include <vector>

#include "platform/host/tiles.h"

namespace sundial {

struct TerminalSize {
    int rows;
    int columns;
};

/// What a terminal is to show. Positions count from 0.
struct Frame {
    std::vector<TileRow> scrollback;  ///< to go out at the top first, oldest first
    std::vector<TileRow> rows;        ///< from the top; those that are missing are empty
    std::vector<int> sources;         ///< for each of `rows`, the text screen's row that it shows, or -1
    int cursorRow = 0;
    int cursorColumn = 0;
    bool blockCursor = false;
};

enum class Moment {
    waiting,  ///< the cursor must be in sight
    leaving,  ///< the frame is what stays behind, and ends with the last row that holds something
};

/// Fits the screen into the terminal. The rows that go to the scrollback are marked as recorded.
Frame composeFrame(Screen& screen, TerminalSize size, Moment moment);

}  // namespace sundial
