#include "simulation/projection.h"

namespace sundial {

std::optional<DialPoint> projectOnWall(const SiteData& site, HorizonPosition sun) {
    if (sun.azimuth <= 95.0L - site.wallDeclination || sun.azimuth >= 265.0L - site.wallDeclination)
        return std::nullopt;
    return wallPoint(site, sun, preciseAngles);
}

DialPoint turnedIfSouthern(const SiteData& site, DialPoint point) {
    return site.latitude < 0 ? DialPoint{-point.x, -point.y} : point;
}

std::optional<DialPoint> projectOnPlane(const SiteData& site, HorizonPosition sun) {
    const float shadowLength = toSingle(divide(site.gnomonLength, preciseAngles.tan(sun.altitude)));
    return turnedIfSouthern(site, {.x = toDouble(shadowLength * preciseAngles.sin(sun.azimuth)),
                                   .y = toDouble(shadowLength * preciseAngles.cos(sun.azimuth))});
}

}  // namespace sundial
