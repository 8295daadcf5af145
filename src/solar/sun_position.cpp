/*
 * Computes where the Sun stands for a site and an instant, from a fixed elliptical orbit.
 * `computeSunPosition` leads the way: days since the epoch give the ecliptic longitude, this gives
 * right ascension and declination, and with the sidereal time these give hour angle, altitude and
 * azimuth. The equation of time is found from the same right ascension. The caller owns the
 * `QuadrantState`, which is handed on to the quadrant computation and can be changed there.
 */
#include "solar/sun_position.h"

namespace sundial {
namespace {

Extended toRadians(Extended degrees) {
    return degrees * singlePi / 180;
}

/// The eccentricity is added to degrees as it is, so the passes move the anomaly by 0.017° at the most.
double solveKepler(double meanAnomaly) {
    const Extended e = eccentricity;
    const Extended anomaly = toRadians(meanAnomaly);
    // This first guess saves passes. The root is taken of a value between (1 - e)² and (1 + e)²,
    // so with this eccentricity it is neither negative nor 0.
    const Extended keplerStartTerm =
        toSingle(e * std::sin(anomaly) / squareRoot(square(e) - 2 * e * std::cos(anomaly) + 1));
    double eccentricAnomaly = toDouble(keplerStartTerm + meanAnomaly);
    // A pass shrinks the remaining error by a factor of at least 3000, as e times pi / 180 is
    // about 0.0003, so ten passes are ample.
    for (int pass = 1; pass <= 10; ++pass) {
        const double next = toDouble(e * std::sin(toRadians(eccentricAnomaly)) + meanAnomaly);
        if (next == eccentricAnomaly) break;  // the remaining passes would give the very same
        eccentricAnomaly = next;
    }
    return eccentricAnomaly;
}

/// 0 to 180, east or west alike.
double azimuthFromNorth(double cosAzimuth, const AngleFactors& angles) {
    // Rounding can carry the cosine slightly past 1 or -1, where the root below would be of a
    // negative number. A cosine of 0 would be a divisor of 0.
    if (cosAzimuth >= 1) return 0;
    if (cosAzimuth <= -1) return 180;
    if (cosAzimuth == 0) return 90;
    const double azimuth = toDouble(angles.atan(squareRoot(1 - square(cosAzimuth)) / cosAzimuth));
    // The arctangent lies between -90 and 90. A cosine of -0.5 gives -60, which becomes 120.
    return azimuth < 0 ? azimuth + 180 : azimuth;
}

}  // namespace

double computeEclipticLongitude(double daysSinceEpoch) {
    constexpr double dailyMotion = 0.9856473320990837;
    // `fmod` keeps the sign of its dividend, so days before the epoch give a negative remainder,
    // which the wrap brings up by a turn.
    const double meanLongitude = wrapOnce(std::fmod(toDouble(Extended{dailyMotion} * daysSinceEpoch), 360.0), 360.0);
    // The two constants differ by -3.762863, so the sum stays within one turn of the range, and on
    // day 0 the anomaly is 356.237137.
    const double meanAnomaly = wrapOnce(toDouble(Extended{epochLongitude} - perigeeLongitude + meanLongitude), 360.0);
    // This is twice the eccentricity times the sine, turned from radians into degrees: 1.916° at
    // the most.
    const double centreEquation =
        toDouble(360.0L * eccentricity / singlePi * std::sin(toRadians(solveKepler(meanAnomaly))));
    return wrapOnce(toDouble(Extended{meanLongitude} + centreEquation + epochLongitude), 360.0);
}

EquatorialPosition toEquatorial(double eclipticLongitude, double obliquity, const AngleFactors& angles,
                                QuadrantState& quadrant) {
    const Extended sinLongitude = angles.sin(eclipticLongitude);
    const double vectorY = toDouble(sinLongitude * angles.cos(obliquity));
    const double vectorX = toDouble(angles.cos(eclipticLongitude));
    // The declination cannot exceed the obliquity, and reaches it at longitude 90.
    return {.rightAscension = computeQuadrantAngle(quadrant, vectorX, vectorY, angles),
            .declination = toDouble(arcsine(angles.sin(obliquity) * sinLongitude) * angles.radToDeg)};
}

HorizonPosition toHorizon(float latitude, double declination, Extended hourAngle, bool inWest,
                          const AngleFactors& angles) {
    const Extended sinDeclination = angles.sin(declination);
    const Extended sinLatitude = angles.sin(latitude);
    const Extended cosLatitude = angles.cos(latitude);
    const Extended cosHourAngle = angles.cos(hourAngle);
    const double sinAltitude =
        toDouble(sinDeclination * sinLatitude + angles.cos(declination) * cosLatitude * cosHourAngle);
    // Rounding can push the sine beyond 1, where the arcsine has no value, so the altitude is then
    // set to 90 or -90.
    const double altitude =
        std::abs(sinAltitude) >= 1 ? 90.0 * signOf(sinAltitude) : toDouble(arcsine(sinAltitude) * angles.radToDeg);

    // At a pole the quotient is 0 by 0 but for rounding; its limit is that of a site just beside the pole.
    const double cosAzimuth = toDouble(std::abs(latitude) == 90 ? -signOf(latitude) * cosHourAngle
                                                                : divide(sinDeclination - sinLatitude * sinAltitude,
                                                                         angles.cos(altitude) * cosLatitude));
    const double azimuth = azimuthFromNorth(cosAzimuth, angles);
    // The cosine gives the same angle on both sides of the meridian, so the west is mirrored: 120
    // becomes 240.
    return {altitude, inWest ? 360 - azimuth : azimuth};
}

double computeEquationOfTime(double greenwichSiderealTime, float meanTime, double rightAscension) {
    // The 0.4928° added here is 15 times the 0.03285 hours beyond 12 in the mean Sun's constant,
    // so the two cancel in the difference.
    const double shiftedRightAscension = wrapOnce(0.4928232729434967 + rightAscension, 360.0);
    // The mean Sun lies opposite the meridian at 0h, and moves on through the day as the true one does.
    const double meanSunHours = wrapOnce(
        toDouble(Extended{greenwichSiderealTime} + 12.03285489603877 + Extended{meanTime} * siderealGainPerHour), 24.0);
    const double equationOfTime = toDouble(meanSunHours * 15.0L - shiftedRightAscension);
    // Both angles were wrapped separately and can lie on either side of 0: 359 - 1 = 358 really
    // means -2.
    if (equationOfTime > 180) return equationOfTime - 360;
    return equationOfTime < -180 ? equationOfTime + 360 : equationOfTime;
}

SunPosition computeSunPosition(float latitude, const SiderealTimes& times, QuadrantState& quadrant) {
    constexpr double obliquity = 23.4393;
    const double daysAtMidnight = times.julianDay - epochJulianDay;
    const double eclipticLongitude = computeEclipticLongitude(toDouble(times.localMeanTime / 24.0L + daysAtMidnight));
    const auto [rightAscension, declination] = toEquatorial(eclipticLongitude, obliquity, solarAngles, quadrant);

    // Sidereal hours become degrees at 15 to the hour. With 1 hour and a right ascension of 350
    // this is 15 - 350 = -335, which becomes 25° west.
    const Extended westOfMeridian = times.localSiderealTime * 15.0L - rightAscension;
    double hourAngle = toDouble(westOfMeridian);
    if (hourAngle < 0) hourAngle += 360;
    // The sine repeats with each turn, so the angle serves here before it is wrapped. On the
    // meridian itself the Sun counts as west.
    const bool inWest = solarAngles.sin(westOfMeridian) >= 0;
    const auto [altitude, azimuth] = toHorizon(latitude, declination, hourAngle, inWest, solarAngles);

    return {.eclipticLongitude = eclipticLongitude,
            .rightAscension = rightAscension,
            .declination = declination,
            .hourAngle = hourAngle,
            .altitude = altitude,
            .azimuth = azimuth,
            .equationOfTime = computeEquationOfTime(times.greenwichSiderealTime, times.localMeanTime, rightAscension)};
}

}  // namespace sundial
