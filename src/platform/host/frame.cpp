#include "platform/host/frame.h"

#include <algorithm>
#include <utility>

namespace sundial {
namespace {

constexpr int noSource = -1;

/// The border's thickness: none where the terminal has no room for it, or on a graphics screen.
struct Margins {
    int rows;
    int columns;
};

Margins marginsFor(const Screen& screen, TerminalSize size) {
    if (isGraphics(screen)) return {0, 0};
    return {size.rows >= screen.mode.rows + 2 ? 1 : 0, std::clamp((size.columns - screenColumns) / 2, 0, 2)};
}

Tile borderTile(const Screen& screen) {
    return {.background = screen.border};
}

TileRow borderedTiles(const Screen& screen, const Row& row, Margins margins) {
    TileRow tiles = tilesOf(row);
    tiles.insert(tiles.begin(), margins.columns, borderTile(screen));
    tiles.insert(tiles.end(), margins.columns, borderTile(screen));
    return tiles;
}

/// In a narrow terminal a row that is there to stay takes several, so that none of it is lost.
void appendWrapped(std::vector<TileRow>& rows, TileRow rest, int columns) {
    while (writtenLength(rest) > columns) {
        rows.emplace_back(rest.begin(), rest.begin() + columns);
        rest.erase(rest.begin(), rest.begin() + columns);
    }
    rows.push_back(std::move(rest));
}

void sendToScrollback(Frame& frame, const Screen& screen, Row& row, TerminalSize size) {
    if (row.state == RowState::recorded) return;
    row.state = RowState::recorded;
    appendWrapped(frame.scrollback, borderedTiles(screen, row, marginsFor(screen, size)), size.columns);
}

bool holdsText(const Row& row) {
    return writtenLength(tilesOf(row)) > 0;
}

void addRow(Frame& frame, TileRow tiles, int source) {
    frame.rows.push_back(std::move(tiles));
    frame.sources.push_back(source);
}

/// A terminal with too few rows follows the cursor, and the rows that it passes go to the scrollback.
void composeText(Frame& frame, Screen& screen, TerminalSize size, Moment moment) {
    int end = screen.mode.rows;
    while (moment == Moment::leaving && end > 0 && !holdsText(screen.rows[end - 1])) --end;
    const int lastInSight = moment == Moment::leaving ? end : screen.cursorRow;
    int top = std::max(lastInSight - size.rows, 0);
    for (int index = 0; index < top; ++index) sendToScrollback(frame, screen, screen.rows[index], size);
    // What is in the scrollback stays there when the terminal grows: shown again, it would get there twice.
    while (top + 1 < lastInSight && screen.rows[top].state == RowState::recorded) ++top;

    const Margins margins = marginsFor(screen, size);
    const TileRow borderRow(screenColumns + 2 * margins.columns, borderTile(screen));
    if (margins.rows > 0) addRow(frame, borderRow, noSource);
    for (int index = top; index < std::min(end, top + size.rows); ++index) {
        addRow(frame, borderedTiles(screen, screen.rows[index], margins), index);
    }
    if (margins.rows > 0) addRow(frame, borderRow, noSource);
    frame.cursorRow = margins.rows + screen.cursorRow - 1 - top;
    frame.cursorColumn += margins.columns;
}

/// Where each text row goes when the picture is squeezed: at its height in the picture, or as near to it
/// as leaves every row that is in use a place of its own. Rows that are not in use get -1.
std::vector<int> placeTextRows(const Screen& screen, int rowCount) {
    std::vector<int> places(screen.mode.rows, -1);
    std::vector<int> inUse;
    for (int index = 0; index < screen.mode.rows; ++index) {
        if (index == screen.cursorRow - 1 || holdsText(screen.rows[index])) inUse.push_back(index);
    }
    // Of more rows than fit, those around the cursor are shown.
    while (static_cast<int>(inUse.size()) > rowCount) {
        inUse.erase(inUse.front() == screen.cursorRow - 1 ? inUse.end() - 1 : inUse.begin());
    }
    int below = rowCount;
    for (auto rowsAbove = static_cast<int>(inUse.size()) - 1; rowsAbove >= 0; --rowsAbove) {
        const int index = inUse[rowsAbove];
        const int height = (2 * index + 1) * rowCount / (2 * screen.mode.rows);
        places[index] = below = std::clamp(height, rowsAbove, below - 1);
    }
    return places;
}

void composeGraphics(Frame& frame, const Screen& screen, TerminalSize size) {
    const int rowCount = std::min(size.rows, screen.mode.rows);
    frame.rows = pictureTiles(screen, rowCount);
    frame.sources.assign(rowCount, noSource);
    const std::vector<int> places = placeTextRows(screen, rowCount);
    for (int index = 0; index < screen.mode.rows; ++index) {
        if (places[index] >= 0) overlayText(frame.rows[places[index]], screen.rows[index]);
    }
    frame.cursorRow = places[screen.cursorRow - 1];
}

/// A narrow terminal follows the cursor sideways.
void panToCursor(Frame& frame, TerminalSize size) {
    const int hidden = std::max(frame.cursorColumn + 1 - size.columns, 0);
    for (TileRow& row : frame.rows) row.erase(row.begin(), row.begin() + hidden);
    frame.cursorColumn -= hidden;
}

void wrapRows(Frame& frame, TerminalSize size) {
    std::vector<TileRow> wrapped;
    for (const TileRow& row : frame.rows) appendWrapped(wrapped, row, size.columns);
    const auto firstInSight = wrapped.end() - std::min(static_cast<int>(wrapped.size()), size.rows);
    frame.scrollback.insert(frame.scrollback.end(), wrapped.begin(), firstInSight);
    frame.rows.assign(firstInSight, wrapped.end());
}

}  // namespace

Frame composeFrame(Screen& screen, TerminalSize size, Moment moment) {
    Frame frame;
    for (Row& row : screen.scrolledOff) sendToScrollback(frame, screen, row, size);
    screen.scrolledOff.clear();

    frame.cursorColumn = std::min(screen.cursorColumn, screenColumns) - 1;
    frame.blockCursor = screen.blockCursor;
    if (isGraphics(screen)) {
        composeGraphics(frame, screen, size);
    } else {
        composeText(frame, screen, size, moment);
    }
    if (moment == Moment::waiting) {
        panToCursor(frame, size);
    } else {
        wrapRows(frame, size);
    }
    return frame;
}

}  // namespace sundial
