/*
 * Turns a date and a universal time into one table row: sidereal times first, then the Sun, then
 * its shadow.
 */
#include "tables/table_step.h"

namespace sundial {

std::optional<TableStep> computeTableStep(const SiteData& site, float month, float day, float universalTime,
                                          QuadrantState& quadrant) {
    const float zoneTime = toSingle(Extended{universalTime} + site.zoneHours);
    const SiderealTimes times =
        computeSiderealTime(site, {.year = site.year, .month = month, .day = day, .timeOfDay = universalTime});
    const SunPosition sun = computeSunPosition(site.latitude, times, quadrant);
    // Tested ahead of the shadow, which grows without bound as the Sun nears the horizon.
    if (sun.altitude < altitudeThreshold) return std::nullopt;
    return TableStep{zoneTime, times, sun, computeShadowPoint(site, sun)};
}

// Works on the size and puts the sign back last: -43.77 becomes -(43 + 46/100), or -43.46.
double packSexagesimal(Extended value) {
    const double size = toDouble(std::abs(value));
    const double minutes = toDouble(wholePart(fractionOf(size) * 60) / 100);
    return toDouble(signOf(value) * (wholePart(size) + minutes));
}

}  // namespace sundial
