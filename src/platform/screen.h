#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/item.h"
#include "platform/palette.h"

// The screen is a value in memory; a host shows it when the program waits or ends.
// Rows and columns count from 1, pixels from 0.

namespace sundial {

struct ScreenMode {
    int rows;
    int pixelHeight;  ///< 0 on the text screen

    bool operator==(const ScreenMode&) const = default;
};

constexpr ScreenMode text80x25{.rows = 25, .pixelHeight = 0};
constexpr ScreenMode graphics640x350{.rows = 25, .pixelHeight = 350};
constexpr ScreenMode graphics640x480{.rows = 30, .pixelHeight = 480};

constexpr int screenColumns = 80;
constexpr int pixelWidth = 640;

struct Cell {
    char character = '\0';  ///< 0 where nothing is written
    Colour foreground = lightGrey;
    Colour background = black;
    bool blinks = false;
};

/// How a row stands with the host's lasting record: the terminal's scrollback, or the output stream.
enum class RowState {
    untouched,  ///< as the last clearing left it
    fresh,      ///< written since it was last recorded
    waiting,    ///< a label of a form, held back until its question comes
    recorded,
};

struct Row {
    std::array<Cell, screenColumns> cells;
    RowState state = RowState::untouched;
    int freshUpTo = 0;  ///< the last column written since the row was recorded
};

/// A pixel that nothing has drawn: the background shows there.
constexpr std::uint8_t noPixel = 0xFF;

struct Screen {
    ScreenMode mode = text80x25;
    std::vector<Row> rows = std::vector<Row>(text80x25.rows);
    std::vector<Row> scrolledOff;      ///< oldest first, until the host takes them
    std::vector<std::uint8_t> pixels;  ///< a `Colour` or `noPixel` each, line by line; empty without a picture
    int cursorRow = 1;
    int cursorColumn = 1;  ///< 81 after a row has been filled: the next character starts a new one
    Cell pen;              ///< the colours in force
    Colour border = black;
    bool blockCursor = false;
};

inline bool isGraphics(const Screen& screen) {
    return screen.mode.pixelHeight > 0;
}

/// The height of a character cell on a graphics screen, in pixels.
inline int cellHeight(ScreenMode mode) {
    return mode.pixelHeight / mode.rows;
}

/// A real change of mode leaves a black screen and light grey text; the mode in use is left as it stands.
void setScreenMode(Screen& screen, ScreenMode mode);

void clearScreen(Screen& screen);

/// `foreground` is a `Colour`, plus `blinking` if wanted. What is not given stays.
void setColours(Screen& screen, int foreground, std::optional<Colour> background = {},
                std::optional<Colour> border = {});

/// The scan lines that the cursor covers, of a cell's 0 to 7: most of them make a block.
void setCursorShape(Screen& screen, int startLine, int endLine);

/// Leaves the bottom row empty, for the program to use.
void hideKeyLine(Screen& screen);

/// What is not given stays.
void placeCursor(Screen& screen, std::optional<int> row, std::optional<int> column);

/// Writes at the cursor, going on at the next row past the last column.
void writeText(Screen& screen, std::string_view text);

/// Empties the cursor's row from the cursor on.
void eraseRestOfRow(Screen& screen);

/// Empties a row from `firstColumn` on. The cursor stays.
void eraseRow(Screen& screen, int row, int firstColumn = 1);

/// Takes back what has been written since `rows` were the screen's. The host does not record them again.
void restoreText(Screen& screen, const std::vector<Row>& rows);

void startNewRow(Screen& screen);

enum class LineEnd { newRow, open };

/// Writes the items side by side. One that does not fit the rest of the row starts a new one.
void printItems(Screen& screen, const Items& items, LineEnd end = LineEnd::newRow);

/// `placeCursor`, then `printItems`.
void printAt(Screen& screen, int row, int column, const Items& items);

void printWithMask(Screen& screen, const char* mask, std::initializer_list<double> numbers,
                   LineEnd end = LineEnd::newRow);

}  // namespace sundial
