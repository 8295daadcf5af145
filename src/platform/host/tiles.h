#pragma once

#include <optional>
#include <vector>

#include "platform/screen.h"

// The screen as characters alone, for the hosts that have no pixels.

namespace sundial {

/// One character position of a terminal.
struct Tile {
    char32_t glyph = U' ';
    Colour foreground = lightGrey;
    std::optional<Colour> background;  ///< none: the terminal's own, outside our screen
    bool blinks = false;

    bool operator==(const Tile&) const = default;
};

using TileRow = std::vector<Tile>;

TileRow tilesOf(const Row& row);

/// The whole picture in braille dots, squeezed into `rowCount` rows, on the screen's background.
std::vector<TileRow> pictureTiles(const Screen& screen, int rowCount);

/// Puts what is written in `row`, blanks included, over `tiles`.
void overlayText(TileRow& tiles, const Row& row);

/// The number of tiles up to the last one that is not blank.
int writtenLength(const TileRow& tiles);

}  // namespace sundial
