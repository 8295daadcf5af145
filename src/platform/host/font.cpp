/*
 * Reads numbers straight out of the font's bytes and copies a bitmap for each code page byte into
 * a `Font`. `parseFont` first finds the character map and one run of bitmaps, then takes each byte
 * through its character to a glyph number, and from there to a place in the run. Nothing checks
 * lengths beforehand: `at` and `substr` throw on a position past the end, and `parseFont` turns
 * that into an empty result.
 */
#include "platform/host/font.h"

#include <stdexcept>

#include "platform/code_page.h"

// Just enough of OpenType for a fixed-width bitmap font: the character map of format 4, and bitmaps that
// share their metrics (index format 2, image format 5). A font that lacks something throws `out_of_range`.

namespace sundial {
namespace {

std::size_t numberAt(std::string_view table, std::size_t offset, std::size_t bytes) {
    std::size_t number = 0;
    for (std::size_t index = 0; index < bytes; ++index) {
        // The high byte comes first: 01 2C gives 300. Without the cast, a byte from 0x80 up could
        // be sign-extended over the bits gathered so far.
        number = number << 8 | static_cast<unsigned char>(table.at(offset + index));
    }
    return number;
}

std::string_view findTable(std::string_view file, std::string_view tag) {
    for (std::size_t index = 0; index < numberAt(file, 4, 2); ++index) {
        const std::string_view entry = file.substr(12 + 16 * index);
        // Offsets count from the start of the file. A length that runs past the end is clipped
        // here, and a later read there throws.
        if (entry.starts_with(tag)) return file.substr(numberAt(entry, 8, 4), numberAt(entry, 12, 4));
    }
    throw std::out_of_range("font table");
}

std::string_view findCharacterMap(std::string_view file) {
    const std::string_view maps = findTable(file, "cmap");
    for (std::size_t index = 0; index < numberAt(maps, 2, 2); ++index) {
        const std::string_view map = maps.substr(numberAt(maps, 8 + 8 * index, 4));
        if (numberAt(map, 0, 2) == 4) return map;
    }
    throw std::out_of_range("character map");
}

/// 0 when the font lacks the character.
std::size_t glyphNumber(std::string_view map, char32_t character) {
    // In bytes, so twice the number of segments. That is why `segment` steps by 2 and serves as an
    // offset into each of the four arrays.
    const std::size_t arraySize = numberAt(map, 6, 2);
    for (std::size_t segment = 0; segment < arraySize; segment += 2) {
        const std::size_t last = numberAt(map, 14 + segment, 2);
        const std::size_t first = numberAt(map, 16 + arraySize + segment, 2);
        if (character < first || character > last) continue;
        const std::size_t delta = numberAt(map, 16 + 2 * arraySize + segment, 2);
        const std::size_t offsetPlace = 16 + 3 * arraySize + segment;
        const std::size_t offset = numberAt(map, offsetPlace, 2);
        // A nonzero offset counts from the place where it is stored, not from the start of the
        // map.
        const std::size_t base =
            offset == 0 ? character : numberAt(map, offsetPlace + offset + 2 * (character - first), 2);
        // The sum wraps at 16 bits, so a delta can also lower the number: character 0x41 with
        // delta 0xFFE3 gives glyph 0x24.
        return base == 0 ? 0 : (base + delta) & 0xFFFF;
    }
    return 0;
}

/// The bitmaps of a run of glyphs, one after another.
struct BitmapRun {
    std::size_t firstGlyph;
    std::size_t lastGlyph;
    std::string_view bitmaps;
};

BitmapRun findBitmaps(std::string_view file, std::size_t height) {
    const std::string_view locations = findTable(file, "EBLC");
    for (std::size_t strike = 0; strike < numberAt(locations, 4, 4); ++strike) {
        const std::string_view runs = locations.substr(numberAt(locations, 8 + 48 * strike, 4));
        for (std::size_t run = 0; run < numberAt(locations, 16 + 48 * strike, 4); ++run) {
            const std::string_view header = runs.substr(numberAt(runs, 8 * run + 4, 4));
            // The first run that fits is taken; glyphs in other runs stay blank.
            if (numberAt(header, 0, 2) == 2 && numberAt(header, 2, 2) == 5 && numberAt(header, 12, 1) == height &&
                numberAt(header, 13, 1) == glyphWidth) {
                return {numberAt(runs, 8 * run, 2), numberAt(runs, 8 * run + 2, 2),
                        findTable(file, "EBDT").substr(numberAt(header, 4, 4))};
            }
        }
    }
    throw std::out_of_range("font size");
}

}  // namespace

std::optional<Font> parseFont(std::string_view file, int height) {
    try {
        const std::string_view map = findCharacterMap(file);
        const BitmapRun run = findBitmaps(file, height);
        Font font{};
        for (std::size_t byte = 0; byte < font.size(); ++byte) {
            const std::size_t glyph = glyphNumber(map, glyphOf(static_cast<char>(byte)));
            if (glyph < run.firstGlyph || glyph > run.lastGlyph) continue;
            for (int line = 0; line < height; ++line) {
                font[byte].at(line) = run.bitmaps.at((glyph - run.firstGlyph) * height + line);
            }
        }
        return font;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace sundial
