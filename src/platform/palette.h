/*
 * Names the sixteen text colours and gives their RGB values, a Colour being the index of its entry
 * in the palette.
 */
#pragma once

#include <array>
#include <cstdint>

namespace sundial {

// The order is fixed by the palette: red is 4, and entry 4 is 0xAA0000.
enum Colour : std::uint8_t {
    black,
    blue,
    green,
    cyan,
    red,
    magenta,
    brown,
    lightGrey,
    darkGrey,
    lightBlue,
    lightGreen,
    lightCyan,
    lightRed,
    lightMagenta,
    yellow,
    brightWhite,
};

constexpr int colourCount = 16;

/// Added to a foreground colour, makes the text blink.
constexpr int blinking = 16;

/// 0xRRGGBB.
constexpr std::array<std::uint32_t, colourCount> palette{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace sundial
