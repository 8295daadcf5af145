#pragma once

#include "solar/angles.h"

namespace sundial {

constexpr float moonTwoPi = 2 * singlePi;

/// Seen from the Earth's centre.
struct MoonSample {
    float moonRightAscension;  ///< radians; may lie up to 0.31 outside one turn
    float moonDeclination;     ///< radians
    float moonSeriesDistance;  ///< Earth radii
};

/// From a short lunar series. The instant is in days from Julian day 2451545.0.
MoonSample computeMoonPosition(float moonDaysSinceJ2000);

}  // namespace sundial
