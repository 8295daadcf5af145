/*
 * Formats sidereal times and the Sun's position as labelled lines, for the tools and for the
 * almanac. Both listings go through printListing, which pairs labels and values by position.
 * Angles and hours are split into units, minutes and seconds without their sign, so the quantities
 * that can be negative get it back through signedPart.
 */
#include "shadow/solar_listing.h"

#include <array>
#include <span>

#include "shadow/sexagesimal.h"

namespace sundial {
namespace {

// The order must match the values in printListing, and there may be no more labels than values.
constexpr std::array solarLabels{
    "         JD           = ", "         T.S.L.       = ", "         T.S.G.(0,0)  = ", "         EQ. TEMPO    = ",
    "         A.R.(0,0)    = ", "         DE           = ", "         LONG         = ", "         ALTEZZA      = ",
    "         AZIMUT       = ", "         ANG. ORARIO  = ",
};

// Stops after the longitude, the seventh value, so altitude, azimuth and hour angle are not shown.
constexpr std::array almanacLabels{
    "       GIORNO GIUL. = ", "       T.S.L.(0,0)  = ", "       T.S.G.(0,0)  = ", "       EQ. TEMPO    = ",
    "       A.R.(0,0)    = ", "       DE           = ", "       LONG         = ",
};

Item minutesAndSeconds(const SexagesimalParts& parts) {
    return joinItems({parts.wholeMinutes, "'", parts.wholeSeconds, "''"});
}

// The sign is lost in the split: -23.5 gives 23, 30 and 0, just as 23.5 does.
Item unitsText(double value, const char* unitMark) {
    const SexagesimalParts parts = splitSexagesimal(value);
    return joinItems({parts.wholeUnits, unitMark, minutesAndSeconds(parts)});
}

Item degreesText(double degrees) {
    return unitsText(degrees, "°");
}

// The sign is taken from the whole value, so it survives even when the units are 0, as in -0.5.
Item signedDegreesText(double degrees) {
    return signedPart(degreesText(degrees), degrees < 0);
}

// Shows the angle twice, as time at 15 degrees an hour and in decimal degrees: 37.5 gives 2 h 30 '
// 0 '' and 37.5.
Item hourAngleText(double hourAngle) {
    // Cut, not rounded: 37.126 becomes 3712.6, then 3712, then 37.12.
    const double cutToHundredths = toDouble(wholePart(hourAngle * 100.0L) / 100);
    return joinItems({hoursText(hourAngle / 15), " in gradi dec.: =", numberToText(cutToHundredths), " "});
}

/// The values always come in one order, and the labels say how many of them are shown.
void printListing(Screen& screen, std::span<const char* const> labels, const SiderealTimes& times,
                  const SunPosition& sun) {
    // The equation of time is turned from degrees into hours and shown without the hours: -3.75 /
    // 15 = -0.25, which is 15 minutes with a minus sign.
    const Items values{
        times.julianDay,
        hoursText(times.localSiderealTime),
        hoursText(times.greenwichSiderealTime),
        signedPart(minutesAndSeconds(splitSexagesimal(sun.equationOfTime / 15)), sun.equationOfTime < 0),
        hoursText(sun.rightAscension / 15),
        signedDegreesText(sun.declination),
        degreesText(sun.eclipticLongitude),
        signedDegreesText(sun.altitude),
        degreesText(sun.azimuth),
        hourAngleText(sun.hourAngle),
    };
    for (std::size_t line = 0; line < labels.size(); ++line) printItems(screen, {labels[line], values[line]});
}

}  // namespace

Item hoursText(double hours) {
    return unitsText(hours, "h");
}

void printSolarListing(Screen& screen, int firstRow, const SiderealTimes& times, const SunPosition& sun) {
    placeCursor(screen, firstRow, 1);
    setColours(screen, lightGreen, blue);
    printListing(screen, solarLabels, times, sun);
}

void printAlmanacSunListing(Screen& screen, const SiderealTimes& times, const SunPosition& sun, double sunriseAzimuth) {
    placeCursor(screen, 9, 1);
    setColours(screen, lightGreen);
    printListing(screen, almanacLabels, times, sun);

    // The seven lines fill rows 9 to 15, so the two azimuths start at row 16.
    setColours(screen, brown);
    printAt(screen, 16, 42, {"       AZIMUT =", degreesText(sunriseAzimuth)});
    // Sunset mirrors sunrise about the north-south line: 60 degrees gives 300.
    printAt(screen, 17, 42, {"       AZIMUT =", degreesText(360 - sunriseAzimuth)});
    setColours(screen, lightGreen);
}

}  // namespace sundial
