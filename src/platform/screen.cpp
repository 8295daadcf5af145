/*
 * Edits the screen in memory: text goes in at the cursor in the pen's colours, and rows pushed off
 * the top queue in scrolledOff for the host. The printing functions end in writeText, which marks
 * the rows it touches as fresh. Cursor positions are not checked here, so callers must keep them
 * on the screen.
 */
#include "platform/screen.h"

#include <algorithm>

namespace sundial {
namespace {

Row emptyRow(const Screen& screen) {
    Row row;
    row.cells.fill(screen.pen);
    return row;
}

// The number of rows stays the same: the top one is queued and removed, and an empty one in the
// pen's colours joins the bottom.
void scrollUp(Screen& screen) {
    screen.scrolledOff.push_back(screen.rows.front());
    screen.rows.erase(screen.rows.begin());
    screen.rows.push_back(emptyRow(screen));
    if (!screen.pixels.empty()) {
        // At 640x480 with 30 rows a cell is 16 pixels high, so 640 * 16 = 10240 pixels leave the
        // top and as many undrawn ones follow at the bottom.
        const int rowPixels = pixelWidth * cellHeight(screen.mode);
        screen.pixels.erase(screen.pixels.begin(), screen.pixels.begin() + rowPixels);
        screen.pixels.insert(screen.pixels.end(), rowPixels, noPixel);
    }
}

}  // namespace

void setScreenMode(Screen& screen, ScreenMode mode) {
    if (mode == screen.mode) return;
    screen.mode = mode;
    // Reset before clearing, because clearScreen fills the new rows with the pen.
    screen.pen = {};
    screen.border = black;
    clearScreen(screen);
}

void clearScreen(Screen& screen) {
    screen.rows.assign(screen.mode.rows, emptyRow(screen));
    screen.pixels.clear();
    placeCursor(screen, 1, 1);
}

void setColours(Screen& screen, int foreground, std::optional<Colour> background, std::optional<Colour> border) {
    // 20 gives 20 % 16 = 4, red, and blinks because it is at least 16.
    screen.pen.foreground = static_cast<Colour>(foreground % colourCount);
    screen.pen.blinks = foreground >= blinking;
    screen.pen.background = background.value_or(screen.pen.background);
    screen.border = border.value_or(screen.border);
}

void setCursorShape(Screen& screen, int startLine, int endLine) {
    screen.blockCursor = endLine - startLine >= 4;
}

void hideKeyLine(Screen& screen) {
    screen.rows.back() = emptyRow(screen);
}

void placeCursor(Screen& screen, std::optional<int> row, std::optional<int> column) {
    screen.cursorRow = row.value_or(screen.cursorRow);
    screen.cursorColumn = column.value_or(screen.cursorColumn);
}

void writeText(Screen& screen, std::string_view text) {
    for (const char character : text) {
        // Wrapping waits for the next character, so a text of exactly 80 columns followed by a row
        // end moves down one row, not two.
        if (screen.cursorColumn > screenColumns) startNewRow(screen);
        Row& row = screen.rows[screen.cursorRow - 1];
        Cell& cell = row.cells[screen.cursorColumn - 1];
        cell = screen.pen;
        cell.character = character;
        row.state = RowState::fresh;
        // The maximum keeps the farthest column when text is rewritten further left.
        row.freshUpTo = std::max(row.freshUpTo, screen.cursorColumn++);
    }
}

void eraseRestOfRow(Screen& screen) {
    eraseRow(screen, screen.cursorRow, screen.cursorColumn);
}

void eraseRow(Screen& screen, int row, int firstColumn) {
    auto& cells = screen.rows[row - 1].cells;
    // At column 81 the range is empty, so nothing is erased after a full row.
    std::fill(cells.begin() + (firstColumn - 1), cells.end(), screen.pen);
}

void restoreText(Screen& screen, const std::vector<Row>& rows) {
    // Cells alone are copied; row states, pen and cursor stay. `rows` must not outnumber the
    // screen's rows.
    for (std::size_t index = 0; index < rows.size(); ++index) screen.rows[index].cells = rows[index].cells;
}

void startNewRow(Screen& screen) {
    screen.rows[screen.cursorRow - 1].state = RowState::fresh;  // an empty line is output too
    screen.cursorColumn = 1;
    if (screen.cursorRow < screen.mode.rows) {
        ++screen.cursorRow;
    } else {
        scrollUp(screen);
    }
}

void printItems(Screen& screen, const Items& items, LineEnd end) {
    for (const Item& item : items) {
        // 80 at column 1 and 0 at column 81. An item longer than 80 starts at column 1 and is
        // wrapped by writeText.
        const std::size_t room = screenColumns + 1 - screen.cursorColumn;
        if (item.text.size() > room && screen.cursorColumn > 1) startNewRow(screen);
        writeText(screen, item.text);
    }
    if (end == LineEnd::newRow) startNewRow(screen);
}

void printAt(Screen& screen, int row, int column, const Items& items) {
    placeCursor(screen, row, column);
    printItems(screen, items);
}

void printWithMask(Screen& screen, const char* mask, std::initializer_list<double> numbers, LineEnd end) {
    printItems(screen, {applyMask(mask, numbers)}, end);
}

}  // namespace sundial
