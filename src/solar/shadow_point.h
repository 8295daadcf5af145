#pragma once

#include "solar/site_data.h"
#include "solar/sun_position.h"

namespace sundial {

/// Where the shadow of the gnomon's tip falls, from the gnomon's foot, in tenths of the gnomon's unit.
struct ShadowPoint {
    float shadowLength;  ///< on level ground, in the gnomon's unit; negative at night
    double shadowX;      ///< towards the east
    double shadowY;      ///< towards the south
    double wallShadowX;  ///< to the right, facing the wall; 0 while the wall is in shade
    double wallShadowY;  ///< upwards; 0 while the wall is in shade
};

ShadowPoint computeShadowPoint(const SiteData& site, const SunPosition& sun);

/// A point on the face of a dial, from the gnomon's foot.
struct DialPoint {
    double x = 0;
    double y = 0;
};

/// Where the line from the Sun through the gnomon's tip meets the wall, lit or not: x to the right, y upwards,
/// in lengths of `unit` millimetres.
DialPoint wallPoint(const SiteData& site, HorizonPosition sun, const AngleFactors& angles, int unit = 1);

}  // namespace sundial
