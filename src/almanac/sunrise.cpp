/*
 * Finds sunrise, sunset and day length by way of sidereal time. The Sun is sampled at 0h of the
 * date and of the next day; each sample gives the sidereal times at which its centre meets the
 * horizon, or ends the work with a polar outcome. Interpolating between the samples allows for the
 * Sun's own motion, a correction moves both events outward to the upper limb, and the result is
 * turned into zone time. One QuadrantState goes by reference through these steps, so what a call
 * leaves in it reaches the next.
 */
#include "almanac/sunrise.h"

namespace sundial {
namespace {

constexpr const AngleFactors& angles = solarAngles;

// Latitude 0 is worked as 0.5. The changed value serves the horizon formulas; the site keeps the
// typed one for the rest.
float computeRiseSetLatitude(float latitude) {
    if (latitude == 0) return 0.5F;
    // With the single-precision pi, 90° lies just beyond the pole, where the tangent has the other sign.
    return std::abs(latitude) == 90 ? std::nextafter(latitude, 0.0F) : latitude;
}

SunPosition computeSunForRiseSet(const SiderealTimes& times, QuadrantState& quadrant) {
    constexpr double obliquity = 23.441884;
    SunPosition sun{};
    sun.eclipticLongitude = computeEclipticLongitude(times.julianDay - epochJulianDay);
    const auto [rightAscension, declination] = toEquatorial(sun.eclipticLongitude, obliquity, angles, quadrant);
    sun.rightAscension = rightAscension;
    sun.declination = declination;
    sun.equationOfTime = computeEquationOfTime(times.greenwichSiderealTime, 0, rightAscension);
    return sun;
}

double computeSunriseAzimuth(float riseSetLatitude, double declination) {
    constexpr float rightAngle = 1.570796F;
    const double cosAzimuth = toDouble(divide(angles.sin(declination), angles.cos(riseSetLatitude)));
    // Declination 0 gives a cosine of 0 and an azimuth of 90°, due east. A cosine beyond 1 means
    // that the Sun does not cross the horizon, and the replacement merely keeps arcsine within its
    // range.
    return toDouble((rightAngle - arcsine(std::abs(cosAzimuth) > 1 ? 0.999999999 : cosAzimuth)) * angles.radToDeg);
}

// The sine that belongs to a cosine, or the reverse, never negative. The argument must lie within
// -1 and 1, which the callers test first.
double otherLeg(double leg) {
    return toDouble(squareRoot(1 - square(leg)));
}

std::variant<SunDaySample, PolarSun> sampleDay(const SiteData& site, float riseSetLatitude, SolarInstant date,
                                               float dayOffset, QuadrantState& quadrant) {
    // `date` is a copy, so the caller's instant keeps its own offset.
    date.dayOffset = dayOffset;
    SunDaySample day{};
    day.times = computeSiderealTime(site, date);
    day.sun = computeSunForRiseSet(day.times, quadrant);
    day.sunriseAzimuth = computeSunriseAzimuth(riseSetLatitude, day.sun.declination);

    // At latitude 45 and declination 23.44 this is -0.434, an hour angle of 115.7°: the Sun is up
    // for 7.7 hours on each side of noon. Beyond 1 in size no such angle exists.
    const double cosHorizonHourAngle = toDouble(angles.tan(-riseSetLatitude) * angles.tan(day.sun.declination));
    if (cosHorizonHourAngle < -1) return PolarSun::neverSets;
    if (cosHorizonHourAngle > 1) return PolarSun::neverRises;
    day.horizonHourAngle = computeQuadrantAngle(quadrant, cosHorizonHourAngle, otherLeg(cosHorizonHourAngle), angles);

    const Extended hourAngle = day.horizonHourAngle;
    const Extended rightAscension = day.sun.rightAscension;
    // The Sun sets one hour angle after its right ascension crosses the meridian and rises one
    // before. With 90° and an hour angle of 105° it sets at 13 h and rises at 24 - 7 + 6 = 23 h;
    // the added 24 keeps the rise from going negative.
    day.siderealSetTime = wrapOnce(toDouble((hourAngle + rightAscension) / 15), 24.0);
    day.siderealRiseTime = wrapOnce(toDouble(24 - hourAngle / 15 + rightAscension / 15), 24.0);
    return day;
}

/// The sidereal time of an event that moves evenly from the date's value to the next day's.
double interpolate(Extended onDate, Extended onNextDay) {
    constexpr float span = 24.07F;
    // Once a year the two lie on either side of 24 hours.
    if (onNextDay - onDate > 12) onNextDay -= 24;
    if (onDate - onNextDay > 12) onNextDay += 24;
    // Solves t = onDate + (onNextDay - onDate) * t / span for t. From 6 to 6.07 it gives 24.07 * 6
    // / 24 = 6.0175.
    return toDouble(span * onDate / (onDate - onNextDay + span));
}

/// The hours by which the Sun's half-diameter, refraction and parallax lengthen the day at each end.
/// None where its path meets the horizon at too low an angle for the formula.
std::optional<double> computeRiseSetCorrection(float riseSetLatitude, double declination, double nextDeclination,
                                               QuadrantState& quadrant) {
    constexpr float verticalShift = 0.835608F;
    constexpr double secondsPerDegree = 240;
    const Extended meanDeclination = (Extended{toSingle(declination)} + toSingle(nextDeclination)) / 2;
    const double cosCrossing = toDouble(angles.sin(riseSetLatitude) / angles.cos(meanDeclination));
    if (std::abs(cosCrossing) >= 1) return std::nullopt;
    const double horizonCrossingAngle = computeQuadrantAngle(quadrant, cosCrossing, otherLeg(cosCrossing), angles);

    // The flatter the path meets the horizon, the longer the way along it to cover the same
    // vertical shift.
    const double sinShift = toDouble(divide(angles.sin(verticalShift), angles.sin(horizonCrossingAngle)));
    if (std::abs(sinShift) > 1) return std::nullopt;
    // The cosine goes before the sine in this call, so the legs stand the other way round from the
    // call above.
    const double shiftAngle = computeQuadrantAngle(quadrant, otherLeg(sinShift), sinShift, angles);
    // At 240 seconds a degree, latitude 45 and declination 0 give a shift of 1.18° and about 4.7
    // minutes.
    return toDouble(secondsPerDegree / angles.cos(meanDeclination) * shiftAngle / 3600);
}

// The type of the argument is kept, single or double. One day is added at most, so the value must
// not lie below -24.
template <typename Field>
Field raisedIfNegative(Field hours) {
    return hours < 0 ? hours + 24 : hours;
}

float toZoneTime(Extended localSiderealTime, float zoneMeridianOffsetHours, double greenwichSiderealTime) {
    constexpr float meanHoursPerSiderealHour = 0.99727F;
    // Local 13 h with an offset of 0.5 and Greenwich at 18 h gives 12.5, then -5.5 raised to 18.5,
    // and 18.45 hours of clock time.
    const Extended zoneSiderealTime = raisedIfNegative(toSingle(localSiderealTime - zoneMeridianOffsetHours));
    const Extended sinceMidnight = raisedIfNegative(toSingle(zoneSiderealTime - toSingle(greenwichSiderealTime)));
    return toSingle(sinceMidnight * meanHoursPerSiderealHour);
}

std::variant<SunTimes, PolarSun> computeSunTimes(const SiteData& site, float riseSetLatitude, const SunDaySample& date,
                                                 const SunDaySample& nextDay, QuadrantState& quadrant) {
    const auto correction =
        computeRiseSetCorrection(riseSetLatitude, date.sun.declination, nextDay.sun.declination, quadrant);
    // The times are still worked out without a correction; its absence counts again in the
    // long-day test below. On a short day they stand uncorrected.
    const double riseSetCorrection = correction.value_or(0);
    const double interpolatedRiseTime =
        interpolate(date.siderealRiseTime, nextDay.siderealRiseTime) - riseSetCorrection;
    const double interpolatedSetTime = interpolate(date.siderealSetTime, nextDay.siderealSetTime) + riseSetCorrection;

    const float offsetHours = computeZoneMeridianOffsetHours(site);
    SunTimes times{};
    times.sunriseTime = toZoneTime(interpolatedRiseTime, offsetHours, date.times.greenwichSiderealTime);
    times.sunsetTime = toZoneTime(interpolatedSetTime, offsetHours, date.times.greenwichSiderealTime);
    times.daylightHours = raisedIfNegative(toDouble(Extended{times.sunsetTime} - times.sunriseTime));

    // Near the polar circle the Sun's centre may dip under the horizon while its upper limb never does:
    // the correction then carries the sunset past the next sunrise.
    const bool longDay = date.horizonHourAngle > 90;
    // Half the day's arc in hours plus the correction: 178° is 11.87 h, and with 0.2 h more it
    // passes 12, so sunset would fall after the next sunrise.
    const bool limbStaysUp = date.horizonHourAngle / 15.0L + riseSetCorrection >= 12;
    // A long day should last over 12 hours, so one under 6 shows that the subtraction has wrapped
    // round.
    if (limbStaysUp || (longDay && (!correction || times.daylightHours < 6))) return PolarSun::neverSets;
    return times;
}

}  // namespace

// Divides by the degrees the sky turns in an hour of clock time, a little over 15. The Moon's
// search takes its offset from here too.
float computeZoneMeridianOffsetHours(const SiteData& site) {
    return toSingle(Extended{computeZoneMeridianOffset(longitudeOf(site))} / 15.041783F);
}

SunriseSunset computeSunriseSunset(const SiteData& site, const SolarInstant& date, QuadrantState& quadrant) {
    const float riseSetLatitude = computeRiseSetLatitude(site.latitude);

    const auto first = sampleDay(site, riseSetLatitude, date, 0, quadrant);
    // A polar date leaves no sample to list, whereas a polar next day below still hands over the
    // date's own sample.
    if (const auto* polar = std::get_if<PolarSun>(&first)) return {std::nullopt, *polar};
    const auto& sample = std::get<SunDaySample>(first);

    const auto second = sampleDay(site, riseSetLatitude, date, 1, quadrant);
    if (const auto* polar = std::get_if<PolarSun>(&second)) return {sample, *polar};
    return {sample, computeSunTimes(site, riseSetLatitude, sample, std::get<SunDaySample>(second), quadrant)};
}

}  // namespace sundial
