#include "simulation/grid_sun.h"

namespace sundial {
namespace {

/// Degrees.
double computeObliquity(double julianDay) {
    const Extended julianCenturies = toDouble(centuriesSince1900(julianDay));
    const Extended arcseconds = 46.845F * julianCenturies + 0.0059F * square(julianCenturies) -
                                0.00181F * (square(julianCenturies) * julianCenturies);
    return toDouble(23.452294 - arcseconds / 3600);
}

/// Hours, counted on from 0 January. The Julian day holds the clock time too, which supplies the sidereal
/// clock's gain within the day.
double computeZoneSiderealTime(float year, double julianDay, float zoneTime) {
    const double origin = gridJulianDay(year, 1, 0, 0);
    const Extended originCenturies = toDouble(centuriesSince1900(origin));
    const double originSiderealTime = toDouble(6.6460656 + 2400.051262 * originCenturies +
                                               0.00002581F * square(originCenturies) - (24.0L * year - 45600));
    const double siderealYearConstant = 24 - originSiderealTime;
    return wrapOnce(toDouble((Extended{julianDay} - origin) * 0.0657098F - siderealYearConstant + zoneTime), 24.0);
}

/// Degrees, with the equation of centre to the first order; not brought into one turn.
double computeGridLongitude(double julianDay) {
    const double daysSinceEpoch = julianDay - epochJulianDay;
    const Extended travelled = toDouble(Extended{0.98564738F} * daysSinceEpoch);
    const Extended meanLongitude = toDouble(travelled - 360 * wholePart(travelled / 360));
    const double meanAnomaly = toDouble(meanLongitude + epochLongitude - perigeeLongitude);
    const double centreEquation = toDouble(360.0L * eccentricity / precisePi * preciseAngles.sin(meanAnomaly));
    return toDouble(meanLongitude + centreEquation + epochLongitude);
}

}  // namespace

double gridJulianDay(float year, float month, float day, float zoneTime) {
    const Extended jdYear = month <= 2 ? year - 1 : year;
    const Extended jdMonth = month <= 2 ? month + 12 : month;
    const Extended gregorianCorrection = year < 1583 ? 0 : computeGregorianCorrection(jdYear);
    const float yearTerm = toSingle(wholePart(365.25F * jdYear));
    const float monthTerm = toSingle(wholePart((jdMonth + 1) * 30.6001F));
    return toDouble(gregorianCorrection + yearTerm + monthTerm + day + 1720994.5 + zoneTime / 24.0L);
}

HorizonPosition computeGridSun(const GridSite& site, float month, float day, float zoneTime, QuadrantState& quadrant) {
    const double julianDay = gridJulianDay(site.year, month, day, zoneTime);
    const double zoneSiderealTime = computeZoneSiderealTime(site.year, julianDay, zoneTime);
    const auto [rightAscension, declination] =
        toEquatorial(computeGridLongitude(julianDay), computeObliquity(julianDay), preciseAngles, quadrant);

    double hourAngleHours = toDouble(zoneSiderealTime - rightAscension / 15.0L + site.zoneMeridianOffset / 15.0L);
    if (hourAngleHours < 0) hourAngleHours += 24;
    const Extended hourAngle = 15.0L * hourAngleHours;
    return toHorizon(site.latitude, declination, hourAngle, preciseAngles.sin(hourAngle) > 0, preciseAngles);
}

}  // namespace sundial
