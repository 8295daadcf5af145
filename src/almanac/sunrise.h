#pragma once

#include <optional>
#include <variant>

#include "solar/sun_position.h"

// Sunrise and sunset of the Sun's upper limb, from its places at 0h of the date and of the next day.
// Good to about 4 minutes at middle latitudes.

namespace sundial {

/// The Sun at 0h universal time of a day on which it rises and sets.
struct SunDaySample {
    SiderealTimes times;
    SunPosition sun;          ///< without hour angle, altitude and azimuth
    double sunriseAzimuth;    ///< degrees from north through east; it sets at 360 minus this
    double horizonHourAngle;  ///< of its centre on the geometric horizon, degrees
    double siderealRiseTime;  ///< local sidereal time of that, hours
    double siderealSetTime;   ///< likewise
};

/// Hours of zone time.
struct SunTimes {
    float sunriseTime;
    float sunsetTime;
    double daylightHours;
};

enum class PolarSun { neverSets, neverRises };

struct SunriseSunset {
    std::optional<SunDaySample> date;  ///< none when the date itself is a polar day or night
    std::variant<SunTimes, PolarSun> outcome;
};

/// How far the site's own clock is ahead of its zone's, in hours.
float computeZoneMeridianOffsetHours(const SiteData& site);

SunriseSunset computeSunriseSunset(const SiteData& site, const SolarInstant& date, QuadrantState& quadrant);

}  // namespace sundial
