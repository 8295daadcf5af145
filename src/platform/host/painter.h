#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/frame.h"

// Frames as control sequences. The programs paint on the terminal's ordinary screen, not on its alternate
// one, since only the ordinary screen has a scrollback.

namespace sundial {

/// Undoes all that painting sets: the colours, the cursor's shape and its hiding.
constexpr std::string_view restoreStyles = "\x1B[0m\x1B[0 q\x1B[?25h";

/// What the terminal shows now, so that only the difference need be sent.
struct Canvas {
    TerminalSize size{};
    std::vector<std::optional<TileRow>> rows;  ///< none: not known
};

/// Scrolls what stands above the cursor's row into the scrollback, and starts a canvas of unknown contents.
std::string beginCanvas(Canvas& canvas, TerminalSize size);

std::string paintFrame(Canvas& canvas, const Frame& frame);

/// Paints the frame, restores the styles and leaves the cursor on a new row below it.
std::string paintLastFrame(Canvas& canvas, const Frame& frame);

}  // namespace sundial
