#pragma once

#include <optional>

#include "solar/shadow_point.h"

namespace sundial {

/// Degrees. A lower Sun gives no row in a table.
constexpr double altitudeThreshold = 1;

/// All that one row of a table can show.
struct TableStep {
    float zoneTime;  ///< hours, not brought into 0 to 24
    SiderealTimes times;
    SunPosition sun;
    ShadowPoint shadow;
};

/// Nothing while the Sun is too low.
std::optional<TableStep> computeTableStep(const SiteData& site, float month, float day, float universalTime,
                                          QuadrantState& quadrant);

/// Decimal degrees or hours as units.minutes, the minutes cut and not rounded: 45.999 is 45.59.
double packSexagesimal(Extended value);

}  // namespace sundial
