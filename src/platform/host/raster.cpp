/*
 * Builds the image pixel by pixel, finding for each scan line the text row and the glyph line that
 * cross it.
 */
#include "platform/host/raster.h"

#include <algorithm>

namespace sundial {

std::vector<std::uint32_t> rasterise(const Screen& screen, const Font& font) {
    const int height = cellHeight(screen.mode);
    // A cursor that is not a block covers the bottom two lines of its cell.
    const int cursorTop = screen.blockCursor ? 0 : height - 2;
    const int cursorColumn = std::min(screen.cursorColumn, screenColumns);

    std::vector<std::uint32_t> image;
    image.reserve(std::size_t{pixelWidth} * screen.mode.pixelHeight);
    for (int y = 0; y < screen.mode.pixelHeight; ++y) {
        const int row = y / height + 1;
        for (int column = 1; column <= screenColumns; ++column) {
            const Cell& cell = screen.rows[row - 1].cells[column - 1];
            unsigned ink = font[static_cast<unsigned char>(cell.character)][y % height];
            // Inverting swaps ink and background under the cursor; the bits above the low eight
            // are not looked at.
            if (row == screen.cursorRow && column == cursorColumn && y % height >= cursorTop) ink = ~ink;
            // Only a letter's own pixels hide the picture, so a line of text takes nothing from a drawing.
            for (unsigned bit = 0x80; bit != 0; bit >>= 1) {
                // `image.size()` is the index of the pixel about to be added, so `pixels` must be
                // in the same order.
                const std::uint8_t pixel = screen.pixels.empty() ? noPixel : screen.pixels[image.size()];
                const Colour behind = pixel == noPixel ? cell.background : static_cast<Colour>(pixel);
                image.push_back(palette[(ink & bit) != 0 ? cell.foreground : behind]);
            }
        }
    }
    return image;
}

}  // namespace sundial
