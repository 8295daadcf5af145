/*
 * Turns a screen into rows of tiles. A text cell becomes one tile as it stands. Pixels go through
 * gatherDots, which collects dots and colour counts for each tile, and then through pictureTiles,
 * which makes a braille glyph of them. overlayText writes over finished tiles, so the picture has
 * to be made first.
 */
#include "platform/host/tiles.h"

#include <algorithm>
#include <array>

namespace sundial {
namespace {

constexpr char32_t emptyBraille = 0x2800;
constexpr int dotsAcross = 2;
constexpr int dotsDown = 4;
// Indexed by row, then column. Unicode numbers the upper six dots down the left side, then down
// the right, and adds the lowest pair last, hence 0x40 and 0x80.
constexpr std::array<std::array<unsigned, dotsAcross>, dotsDown> dotBits{
    {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}}};

/// The pixels that fall into one tile.
struct DotCell {
    unsigned dots = 0;
    std::array<int, colourCount> pixelsOfColour{};
};

Tile tileOf(const Cell& cell) {
    return {glyphOf(cell.character), cell.foreground, cell.background, cell.blinks};
}

/// A tile has one colour: that of most of its pixels, a bright one counting double as it does to the eye.
Colour leadingColour(const DotCell& cell) {
    // Nine pixels of a colour up to darkGrey weigh 9 and five of a later colour weigh 10, so the
    // five win. In a tie the higher colour number leads.
    const auto weight = [&](int colour) { return cell.pixelsOfColour[colour] * (colour > darkGrey ? 2 : 1); };
    int leader = 0;
    for (int colour = 1; colour < colourCount; ++colour) {
        if (weight(colour) >= weight(leader)) leader = colour;
    }
    return static_cast<Colour>(leader);
}

std::vector<DotCell> gatherDots(const Screen& screen, int rowCount) {
    constexpr int pixelsPerDot = pixelWidth / (screenColumns * dotsAcross);
    std::vector<DotCell> cells(std::size_t{screenColumns} * rowCount);
    const auto lines = static_cast<int>(screen.pixels.size()) / pixelWidth;
    for (int y = 0; y < lines; ++y) {
        const int dotY = y * rowCount * dotsDown / lines;
        for (int x = 0; x < pixelWidth; ++x) {
            const std::uint8_t pixel = screen.pixels[y * pixelWidth + x];
            if (pixel == noPixel) continue;
            const int dotX = x / pixelsPerDot;
            DotCell& cell = cells[dotY / dotsDown * screenColumns + dotX / dotsAcross];
            cell.dots |= dotBits[dotY % dotsDown][dotX % dotsAcross];
            ++cell.pixelsOfColour[pixel];
        }
    }
    return cells;
}

}  // namespace

TileRow tilesOf(const Row& row) {
    TileRow tiles(screenColumns);
    std::ranges::transform(row.cells, tiles.begin(), tileOf);
    return tiles;
}

std::vector<TileRow> pictureTiles(const Screen& screen, int rowCount) {
    const std::vector<DotCell> cells = gatherDots(screen, rowCount);
    std::vector<TileRow> rows(rowCount, TileRow(screenColumns));
    for (int row = 0; row < rowCount; ++row) {
        const Row& behind = screen.rows[row * screen.mode.rows / rowCount];
        for (int column = 0; column < screenColumns; ++column) {
            const DotCell& cell = cells[row * screenColumns + column];
            Tile& tile = rows[row][column];
            tile.background = behind.cells[column].background;
            // Without dots the glyph stays a blank, not the empty braille pattern, so that
            // writtenLength can trim it.
            if (cell.dots == 0) continue;
            tile.glyph = emptyBraille + cell.dots;
            tile.foreground = leadingColour(cell);
        }
    }
    return rows;
}

void overlayText(TileRow& tiles, const Row& row) {
    for (int column = 0; column < screenColumns; ++column) {
        if (row.cells[column].character != '\0') tiles[column] = tileOf(row.cells[column]);
    }
}

int writtenLength(const TileRow& tiles) {
    // Only glyphs count: trailing blanks are dropped even if they have a background colour.
    auto length = static_cast<int>(tiles.size());
    while (length > 0 && tiles[length - 1].glyph == U' ') --length;
    return length;
}

}  // namespace sundial
