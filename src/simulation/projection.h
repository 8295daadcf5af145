#pragma once

#include <optional>

#include "solar/shadow_point.h"

// From a Sun above the horizon to the shadow of the gnomon's tip, in millimetres from the gnomon's foot.

namespace sundial {

using Projection = std::optional<DialPoint> (*)(const SiteData& site, HorizonPosition sun);

/// x to the right, y upwards. Nothing unless the Sun is within 85° of the direction that the wall faces;
/// that window does not wrap around north.
std::optional<DialPoint> projectOnWall(const SiteData& site, HorizonPosition sun);

/// South of the equator the shadows fall southwards, so a horizontal dial is drawn turned by half a turn.
DialPoint turnedIfSouthern(const SiteData& site, DialPoint point);

/// x towards the west, y towards the south: the dial as seen from its north side. Then `turnedIfSouthern`.
std::optional<DialPoint> projectOnPlane(const SiteData& site, HorizonPosition sun);

}  // namespace sundial
