#pragma once

#include "platform/screen.h"
#include "solar/sun_position.h"

namespace sundial {

/// " 6 h 30 ' 0 ''"
Item hoursText(double hours);

/// The Sun's data in ten lines. Nothing is cleared: a line covers only the columns that it writes.
void printSolarListing(Screen& screen, int firstRow, const SiderealTimes& times, const SunPosition& sun);

/// The almanac's seven of those lines, which need no hour angle, altitude or azimuth,
/// and the azimuths of sunrise and sunset.
void printAlmanacSunListing(Screen& screen, const SiderealTimes& times, const SunPosition& sun, double sunriseAzimuth);

}  // namespace sundial
