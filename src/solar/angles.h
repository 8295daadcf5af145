#pragma once

#include "platform/arithmetic.h"

namespace sundial {

/// Trigonometry in degrees. The suite has two values of pi, and which one a formula uses is part of its result.
struct AngleFactors {
    double degToRad;
    double radToDeg;

    Extended sin(Extended degrees) const { return std::sin(degrees * degToRad); }
    Extended cos(Extended degrees) const { return std::cos(degrees * degToRad); }
    Extended tan(Extended degrees) const { return std::tan(degrees * degToRad); }
    Extended atan(Extended tangent) const { return std::atan(tangent) * radToDeg; }
};

constexpr float singlePi = 3.1415927F;
constexpr double precisePi = 3.14159265359;

/// For the Sun and its shadow.
constexpr AngleFactors solarAngles{.degToRad = static_cast<double>(singlePi / 180.0L),
                                   .radToDeg = static_cast<double>(180.0L / singlePi)};

/// For the dial register and the scale drawings.
constexpr AngleFactors preciseAngles{.degToRad = 0.017453292519944444, .radToDeg = 57.29577951307855};

/// Radians, for a sine from -1 to 1.
inline Extended arcsine(Extended sine) {
    return std::atan2(sine, squareRoot(1 - square(sine)));
}

/// One step towards 0 to `turn`, never a loop: both ends stay as they are.
template <typename Field>
Field wrapOnce(Field value, Field turn) {
    if (value < 0) return value + turn;
    return value > turn ? value - turn : value;
}

/// The quadrant of the last vector that lay in one. A program has one, shared by all its callers.
struct QuadrantState {
    double quadrantBound = 0;  ///< 90, 180, 270 or 360
};

/// The direction of a vector in degrees, 0 to 360. One along the X axis takes the remembered quadrant.
double computeQuadrantAngle(QuadrantState& state, double vectorX, double vectorY, const AngleFactors& angles);

}  // namespace sundial
