#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sundial {

constexpr int glyphWidth = 8;

/// A byte for each line from the top, the high bit on the left.
using Glyph = std::array<std::uint8_t, 16>;

/// A glyph for each byte of code page 437.
using Font = std::array<Glyph, 256>;

/// The glyphs 8 pixels wide and `height` high in an OpenType bitmap font, if it has them.
std::optional<Font> parseFont(std::string_view file, int height);

}  // namespace sundial
