#pragma once

#include <optional>

#include "platform/screen.h"

// Drawing on a graphics screen. What falls outside it is clipped, however far away it is.

namespace sundial {

/// In pixels from the top-left one, y growing downwards; rounded to the nearest pixel when drawn.
struct ScreenPoint {
    float x;
    float y;
};

/// Radians, counter-clockwise from the direction to the right.
/// A negative angle counts by its size and also draws the radius to that end.
struct Arc {
    float start;
    float end;
};

void drawLine(Screen& screen, ScreenPoint from, ScreenPoint to, Colour colour);

/// `radius` is in horizontal pixels. Circles of all the whole radii from 0 up leave no gap between them.
void drawCircle(Screen& screen, ScreenPoint centre, float radius, Colour colour, std::optional<Arc> arc = {});

}  // namespace sundial
