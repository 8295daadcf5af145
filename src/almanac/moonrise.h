#pragma once

#include <vector>

#include "solar/sidereal_time.h"

// Moonrise and moonset, searched hour by hour. An hour of zone time takes the Moon's place at that hour of
// universal time, so the error grows with the zone: 5 minutes in Italy, half an hour in Australia.

namespace sundial {

struct MoonEvent {
    bool rises;
    float moonEventTime;  ///< hours of zone time, plus half a minute: cutting the minutes rounds them
    float moonAzimuth;    ///< degrees from north through east
};

struct MoonRiseSet {
    std::vector<MoonEvent> events;  ///< in the order of their hours
    bool upAtEndOfDay;
};

/// `midnight` is the date at 0h universal time.
MoonRiseSet computeMoonRiseSet(float latitude, float zoneMeridianOffsetHours, const SiderealTimes& midnight);

/// The fraction at which the parabola through `v0`, `v1` and `v2` at 0, 1/2 and 1 is 0. The ends differ in sign.
float findCrossing(Extended v0, Extended v1, Extended v2);

}  // namespace sundial
