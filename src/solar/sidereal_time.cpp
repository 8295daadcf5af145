/*
 * Turns a calendar date, a universal time and a site's longitude into a Julian day and into mean
 * and sidereal times. The Julian day comes from the date alone, and the Greenwich sidereal time
 * from that day. The local sidereal time needs both the Greenwich value and the local mean time,
 * so it is computed last.
 */
#include "solar/sidereal_time.h"

#include "solar/angles.h"

namespace sundial {
namespace {

double computeJulianDay(const SolarInstant& instant) {
    const Extended year = instant.year;
    const Extended month = instant.month;
    // The date is packed as yyyy.mmdd so that one comparison orders it: 4 October 1582 gives
    // 1582.1004, which is still below the limit.
    const bool gregorian = year + month / 100 + instant.day / 10000.0L >= 1582.1015;

    // January and February count as months 13 and 14 of the year before, which puts the leap day last.
    const bool afterFebruary = month > 2;
    const Extended yearTerm = wholePart(year * 365.25F - (afterFebruary ? 0 : 365.25F));
    // 397.8013 is 13 times 30.6001, so January gives 428.4014, cut to 428, and March gives
    // 122.4004, cut to 122.
    const float monthTerm = toSingle(wholePart(month * 30.6001F + (afterFebruary ? 30.6001F : 397.8013F)));
    const float gregorianCorrection = gregorian ? computeGregorianCorrection(afterFebruary ? year : year - 1) : 0;
    return toDouble(yearTerm + monthTerm + instant.day + 1720994.5 + gregorianCorrection + instant.dayOffset);
}

double computeGreenwichSiderealTime(double julianDay) {
    const Extended julianCenturies = toSingle(centuriesSince1900(julianDay));
    const double turns = toDouble(100 * julianCenturies + 0.276919398F +
                                  0.000001075F * julianCenturies * julianCenturies + 0.0021359F * julianCenturies);
    // Only the part of a turn matters for a clock, so the whole turns are dropped before scaling
    // to 24 hours.
    const double siderealFraction = toDouble(fractionOf(turns));
    return toDouble(siderealFraction * 24.0L);
}

}  // namespace

float computeGregorianCorrection(Extended marchYear) {
    // For 1979 there are 19 centuries, 4 of them leap, and the result is 2 - 19 + 4 = -13 days.
    const Extended centuryCount = toSingle(wholePart(marchYear / 100));
    return toSingle(2 - centuryCount + wholePart(centuryCount / 4));
}

Extended centuriesSince1900(double julianDay) {
    return (julianDay - 2415020.0L) / 36525;
}

SiderealTimes computeSiderealTime(const SiteData& site, const SolarInstant& instant) {
    const Extended universalTime =
        toSingle(instant.timeMinutes / 60.0L + instant.timeOfDay + instant.timeSeconds / 3600.0L);
    const double longitudeHours = toDouble(longitudeOf(site) / 15);

    SiderealTimes times{};
    times.localMeanTime = wrapOnce(toSingle(universalTime + longitudeHours), 24.0F);
    times.julianDay = computeJulianDay(instant);
    times.greenwichSiderealTime = computeGreenwichSiderealTime(times.julianDay);
    const Extended meanTime = times.localMeanTime;
    times.localSiderealTime =
        wrapOnce(toDouble(meanTime * siderealGainPerHour + meanTime + times.greenwichSiderealTime), 24.0);
    return times;
}

}  // namespace sundial
