#pragma once

#include "solar/site_data.h"

namespace sundial {

/// Nothing is tested: a day past the end of its month counts on into the next.
struct SolarInstant {
    float year = 0;  ///< astronomical: 0 is 1 BC
    float month = 0;
    float day = 0;
    float timeOfDay = 0;    ///< universal time, hours
    float timeMinutes = 0;  ///< added to `timeOfDay`
    float timeSeconds = 0;  ///< likewise
    float dayOffset = 0;    ///< whole days added to the date, in the date's own calendar
};

struct SiderealTimes {
    float localMeanTime;           ///< hours, brought towards 0 to 24 without a change of date
    double julianDay;              ///< at 0h universal time
    double greenwichSiderealTime;  ///< at 0h universal time, hours; good to about half a second
    double localSiderealTime;      ///< at the instant, hours
};

/// What a sidereal clock gains in an hour of mean time, in hours.
constexpr float siderealGainPerHour = 0.002737908F;

/// Days that turn a Julian-calendar count into a Gregorian one, for a year counted from March.
float computeGregorianCorrection(Extended marchYear);

/// Centuries of 36525 days since noon of 31 December 1899.
Extended centuriesSince1900(double julianDay);

/// The calendar is the Gregorian from 15 October 1582, the Julian before.
SiderealTimes computeSiderealTime(const SiteData& site, const SolarInstant& instant);

}  // namespace sundial
