/*
 * Turns frames into control sequences by comparing each row with what the canvas says the terminal
 * shows, and sending only the tiles that differ. Rows for the scrollback are painted at the top
 * and scrolled out before the visible rows are painted. The canvas is updated along with the
 * output, so the strings must reach the terminal complete and in order. `beginCanvas` has to come
 * before the first frame.
 */
#include "platform/host/painter.h"

#include <algorithm>

namespace sundial {
namespace {

constexpr const char* hideCursor = "\x1B[?25l";
constexpr const char* showCursor = "\x1B[?25h";
constexpr const char* blockCursor = "\x1B[2 q";
constexpr const char* eraseRow = "\x1B[2K";

/// The sequences of one frame, and the state in which they have left the terminal so far.
struct Brush {
    // The cursor stays hidden until the end of the frame. The empty style and the -1 match nothing
    // real, so the first move and the first style are always sent.
    std::string output = hideCursor;
    std::optional<Tile> style;
    int row = -1;
    int column = -1;
};

void moveTo(Brush& brush, int row, int column) {
    if (row == brush.row && column == brush.column) return;
    // Terminals count from 1: row 0, column 4 becomes `1;5H`.
    brush.output += "\x1B[" + std::to_string(row + 1) + ';' + std::to_string(column + 1) + 'H';
    brush.row = row;
    brush.column = column;
}

/// Direct colour: the terminal's own sixteen change with its theme.
std::string rgb(Colour colour) {
    const std::uint32_t value = palette[colour];
    // 0xAA5500 gives `;2;170;85;0`, to follow a 38 or 48.
    return ";2;" + std::to_string(value >> 16) + ';' + std::to_string(value >> 8 & 0xFF) + ';' +
           std::to_string(value & 0xFF);
}

void setStyle(Brush& brush, Tile style) {
    // The glyph must not count in the comparison, or each new letter would send its colours again.
    style.glyph = U' ';
    if (brush.style == style) return;
    brush.style = style;
    brush.output += "\x1B[0";
    if (style.background) brush.output += ";38" + rgb(style.foreground) + ";48" + rgb(*style.background);
    brush.output += style.blinks ? ";5m" : "m";
}

void paintRow(Brush& brush, Canvas& canvas, int row, TileRow wanted) {
    const int width = canvas.size.columns;
    wanted.resize(width);
    std::optional<TileRow>& shown = canvas.rows[row];
    if (!shown) {
        moveTo(brush, row, 0);
        // Erasing fills with the current background, so the default style has to be set first.
        setStyle(brush, {});
        brush.output += eraseRow;
        shown = TileRow(width);
    }
    const int written = writtenLength(wanted);
    for (int column = 0; column < width;) {
        const Tile tile = wanted[column++];
        if (tile == (*shown)[column - 1]) continue;
        // `column` is already one past the tile, hence the - 1 here.
        moveTo(brush, row, column - 1);
        setStyle(brush, tile);
        if (column <= written) {
            appendUtf8(brush.output, tile.glyph);
            ++brush.column;
        } else {
            // Trailing blanks are erased, not written: a terminal made narrower would wrap them.
            while (column < width && wanted[column] == tile) ++column;
            // Erasing leaves the cursor in place, so `brush.column` does not advance. If the
            // blanks from column 5 to the end of an 80-column row change, `column` reaches 80 and
            // 75 cells are erased.
            brush.output += "\x1B[" + std::to_string(column - brush.column) + 'X';
        }
    }
    shown = std::move(wanted);
}

void scrollUp(Brush& brush, Canvas& canvas) {
    // A line feed scrolls only from the bottom row. Starting in column 0 keeps the brush's
    // position right whether or not the terminal also returns the carriage.
    moveTo(brush, canvas.size.rows - 1, 0);
    setStyle(brush, {});
    brush.output += '\n';
    canvas.rows.erase(canvas.rows.begin());
    // The new bottom row is known to be blank, so it needs no erasing later.
    canvas.rows.emplace_back(TileRow(canvas.size.columns));
}

Brush paintRows(Canvas& canvas, const Frame& frame) {
    Brush brush;
    for (const TileRow& leaving : frame.scrollback) {
        paintRow(brush, canvas, 0, leaving);
        scrollUp(brush, canvas);
    }
    for (int row = 0; row < canvas.size.rows; ++row) {
        paintRow(brush, canvas, row, row < static_cast<int>(frame.rows.size()) ? frame.rows[row] : TileRow());
    }
    return brush;
}

}  // namespace

std::string beginCanvas(Canvas& canvas, TerminalSize size) {
    // `size.rows` must be at least 1. With 24 rows and the cursor on the tenth, 14 of the 23 line
    // feeds reach the bottom and 9 scroll out the rows above it.
    canvas = {size, std::vector<std::optional<TileRow>>(size.rows)};
    // Wherever the cursor is, some of these take it to the bottom and the rest scroll the rows above it out.
    return "\x1B[0m" + std::string(size.rows - 1, '\n');
}

std::string paintFrame(Canvas& canvas, const Frame& frame) {
    Brush brush = paintRows(canvas, frame);
    moveTo(brush, frame.cursorRow, frame.cursorColumn);
    if (frame.blockCursor) brush.output += blockCursor;
    return brush.output + showCursor;
}

std::string paintLastFrame(Canvas& canvas, const Frame& frame) {
    Brush brush = paintRows(canvas, frame);
    // An empty frame blanks the canvas and leaves the cursor on its top row, without a line feed.
    moveTo(brush, std::max(static_cast<int>(frame.rows.size()) - 1, 0), 0);
    brush.output += restoreStyles;
    return frame.rows.empty() ? brush.output : brush.output + '\n';
}

}  // namespace sundial
