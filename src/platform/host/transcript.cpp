#include "platform/host/transcript.h"

#include <algorithm>

#include "platform/host/tiles.h"

namespace sundial {
namespace {

void appendLine(std::string& text, const TileRow& tiles) {
    const int length = writtenLength(tiles);
    for (int column = 0; column < length; ++column) appendUtf8(text, tiles[column].glyph);
    text += '\n';
}

void markRecorded(Row& row) {
    row.state = RowState::recorded;
    row.freshUpTo = 0;
}

/// A form's labels are all written before its first question; each is held back until its own turn.
void scheduleLabels(Screen& screen) {
    const bool firstQuestion =
        std::ranges::none_of(screen.rows, [](const Row& row) { return row.state == RowState::recorded; });
    for (int number = 1; number <= screen.mode.rows; ++number) {
        RowState& state = screen.rows[number - 1].state;
        if (number <= screen.cursorRow) {
            if (state == RowState::waiting) state = RowState::fresh;
        } else if (state == RowState::fresh && firstQuestion && screen.pixels.empty()) {
            state = RowState::waiting;
        }
    }
}

/// The question comes last, so it leaves its row, where only dots and new text to its right remain.
Row withoutQuestion(Row row, int cursorColumn) {
    for (int column = 1; column <= screenColumns; ++column) {
        if (column < cursorColumn || column > row.freshUpTo) row.cells[column - 1].character = '\0';
    }
    return row;
}

/// `questionRow` is 0 when nothing is being asked.
std::string transcribeFreshRows(Screen& screen, int questionRow) {
    std::string text;
    for (const Row& row : screen.scrolledOff) {
        if (row.state == RowState::fresh) appendLine(text, tilesOf(row));
    }
    screen.scrolledOff.clear();

    const auto picture = screen.pixels.empty() ? std::vector<TileRow>() : pictureTiles(screen, screen.mode.rows);
    for (int number = 1; number <= screen.mode.rows; ++number) {
        Row& row = screen.rows[number - 1];
        if (row.state != RowState::fresh) continue;
        TileRow tiles = picture.empty() ? TileRow(screenColumns) : picture[number - 1];
        overlayText(tiles, number == questionRow ? withoutQuestion(row, screen.cursorColumn) : row);
        if (number != questionRow || writtenLength(tiles) > 0) appendLine(text, tiles);
        markRecorded(row);
    }
    return text;
}

}  // namespace

std::string transcribeQuestion(Screen& screen) {
    scheduleLabels(screen);
    std::string text = transcribeFreshRows(screen, screen.cursorRow);
    const Row& row = screen.rows[screen.cursorRow - 1];
    for (int column = 1; column < screen.cursorColumn; ++column) {
        appendUtf8(text, glyphOf(row.cells[column - 1].character));
    }
    return text;
}

std::string transcribeAnswer(Screen& screen, const std::string& answer) {
    // Only the answer's echo has changed the screen since the question.
    screen.scrolledOff.clear();
    for (Row& row : screen.rows) {
        if (row.state == RowState::fresh) markRecorded(row);
    }
    return toUtf8(answer) + '\n';
}

std::string transcribeRows(Screen& screen) {
    return transcribeFreshRows(screen, 0);
}

}  // namespace sundial
