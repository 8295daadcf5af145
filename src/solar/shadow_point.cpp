#include "solar/shadow_point.h"

#include <limits>

namespace sundial {
namespace {

constexpr int millimetresPerCentimetre = 10;

// A wall that faces north is lit on both sides of azimuth 0, so compare within one turn.
bool isWallLit(float wallDeclination, double azimuth) {
    const Extended bearing = wrapOnce(std::fmod(Extended{wallDeclination} + azimuth, 360.0L), 360.0L);
    return bearing > 90 && bearing < 270;
}

float levelShadowLength(float gnomonLength, double altitude) {
    if (altitude == 0) return signOf(gnomonLength) * std::numeric_limits<float>::max();
    return toSingle(divide(gnomonLength, solarAngles.tan(altitude)));
}

}  // namespace

DialPoint wallPoint(const SiteData& site, HorizonPosition sun, const AngleFactors& angles, int unit) {
    const Extended bearing = Extended{site.wallDeclination} + sun.azimuth;
    return {.x = toDouble(site.gnomonLength * angles.tan(bearing) / unit),
            .y = toDouble(divide(site.gnomonLength * angles.tan(sun.altitude), angles.cos(bearing) * unit))};
}

ShadowPoint computeShadowPoint(const SiteData& site, const SunPosition& sun) {
    const float shadowLength = levelShadowLength(site.gnomonLength, sun.altitude);
    const DialPoint onWall = isWallLit(site.wallDeclination, sun.azimuth)
                                 ? wallPoint(site, {sun.altitude, sun.azimuth}, solarAngles, millimetresPerCentimetre)
                                 : DialPoint{};
    return {.shadowLength = shadowLength,
            .shadowX = toDouble(-shadowLength * solarAngles.sin(sun.azimuth) / millimetresPerCentimetre),
            .shadowY = toDouble(shadowLength * solarAngles.cos(sun.azimuth) / millimetresPerCentimetre),
            .wallShadowX = onWall.x,
            .wallShadowY = onWall.y};
}

}  // namespace sundial
