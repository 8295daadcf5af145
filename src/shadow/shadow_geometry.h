#pragma once

#include "solar/shadow_point.h"

namespace sundial {

/// Millimetres from the gnomon's foot; computed alike at night and with the Sun behind the wall.
struct ToolPoints {
    double verticalPointX;    ///< to the right, facing the wall
    double verticalPointY;    ///< upwards
    double horizontalPointX;  ///< towards the east
    double horizontalPointY;  ///< towards the south
};

ToolPoints computeToolPoints(const SiteData& site, const SunPosition& sun);

/// The inverse of `verticalPointX`: whole degrees, rounded down, in no fixed range.
double measuredWallAngle(float shadowAbscissa, float gnomonLength, double azimuth);

}  // namespace sundial
