#pragma once

#include "solar/angles.h"
#include "solar/sidereal_time.h"

// The Sun from a fixed orbit of the epoch 1980 January 0.0: within about 0.06° in our time. Angles are in degrees.

namespace sundial {

constexpr double epochJulianDay = 2444238.5;
constexpr float eccentricity = 0.016718F;
constexpr double epochLongitude = 278.83354;
constexpr double perigeeLongitude = 282.596403;

struct EquatorialPosition {
    double rightAscension;  ///< 0 to 360
    double declination;     ///< north positive
};

struct HorizonPosition {
    double altitude;  ///< geometric: no refraction
    double azimuth;   ///< from north through east, 0 to 360
};

struct SunPosition {
    double eclipticLongitude;  ///< 0 to 360
    double rightAscension;     ///< 0 to 360
    double declination;        ///< north positive
    double hourAngle;          ///< towards the west, 0 to 360
    double altitude;           ///< geometric: no refraction
    double azimuth;            ///< from north through east, 0 to 360
    double equationOfTime;     ///< mean minus true right ascension: positive when a sundial is ahead
};

double computeEclipticLongitude(double daysSinceEpoch);

EquatorialPosition toEquatorial(double eclipticLongitude, double obliquity, const AngleFactors& angles,
                                QuadrantState& quadrant);

/// `inWest` tells the side of the meridian, which the cosine of the azimuth cannot.
/// At the zenith, on the meridian, due east or west and at a pole, the limiting values.
HorizonPosition toHorizon(float latitude, double declination, Extended hourAngle, bool inWest,
                          const AngleFactors& angles);

/// `meanTime` is the hour of the day at which the true Sun, of `rightAscension`, was taken.
double computeEquationOfTime(double greenwichSiderealTime, float meanTime, double rightAscension);

SunPosition computeSunPosition(float latitude, const SiderealTimes& times, QuadrantState& quadrant);

}  // namespace sundial
