#pragma once

#include "solar/sun_position.h"

// The Sun of the scale drawings, by simpler formulas than the tables'. The zone's clock time stands in for
// universal time, so the sidereal time is that of the zone's meridian.

namespace sundial {

struct GridSite {
    float year;
    float latitude;            ///< degrees
    float zoneMeridianOffset;  ///< degrees east of the zone's meridian
};

/// The whole of 1582 counts as Julian. `zoneTime` is in hours.
double gridJulianDay(float year, float month, float day, float zoneTime);

HorizonPosition computeGridSun(const GridSite& site, float month, float day, float zoneTime, QuadrantState& quadrant);

}  // namespace sundial
