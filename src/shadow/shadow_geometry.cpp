/*
 * Computes where the gnomon's tip throws its shadow on the wall and on level ground, and works
 * back from a measured abscissa to the wall's angle.
 */
#include "shadow/shadow_geometry.h"

namespace sundial {

ToolPoints computeToolPoints(const SiteData& site, const SunPosition& sun) {
    const DialPoint onWall = wallPoint(site, {sun.altitude, sun.azimuth}, solarAngles);
    // Shared by both ground coordinates: the lower the Sun, the smaller the tangent and the longer
    // the shadow.
    const Extended tanAltitude = solarAngles.tan(sun.altitude);
    return {.verticalPointX = onWall.x,
            .verticalPointY = onWall.y,
            .horizontalPointX = toDouble(-divide(site.gnomonLength * solarAngles.sin(sun.azimuth), tanAltitude)),
            .horizontalPointY = toDouble(divide(site.gnomonLength * solarAngles.cos(sun.azimuth), tanAltitude))};
}

double measuredWallAngle(float shadowAbscissa, float gnomonLength, double azimuth) {
    const double ratio = toDouble(divide(shadowAbscissa, gnomonLength));
    // In hundredths of a degree, shifted by 180 degrees. Abscissa 0 at azimuth 200 gives -20000 +
    // 18000 = -2000, and so a wall angle of 90 + 20 = 110.
    const double measuredDeclinationHundredths = toDouble((solarAngles.atan(ratio) - azimuth) * 100 + 18000);
    return toDouble(wholePart(90 - measuredDeclinationHundredths / 100.0L));
}

}  // namespace sundial
