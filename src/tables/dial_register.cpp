/*
 * Computes the lengths and angles needed to lay out a horizontal and a vertical dial for one site.
 */
#include "tables/dial_register.h"

#include "solar/angles.h"

namespace sundial {

float roundToHundredths(Extended value) {
    // 12.346 becomes 1234.6, then 1235.1, cut to 1235, and so 12.35.
    return toSingle(wholePart(value * 100 + 0.5L) / 100);
}

DialRegister computeDialRegister(const SiteData& site) {
    const AngleFactors& angles = preciseAngles;
    const Extended gnomon = site.gnomonLength;

    DialRegister dial{};
    // At latitude 45 a gnomon of 100 gives a style of 141.42 and a centre at 100. At the equator
    // the divisor is 0.
    dial.horizontalStyleLength = toSingle(divide(gnomon, angles.sin(site.latitude)));
    dial.horizontalDialCentreY = toSingle(dial.horizontalStyleLength * angles.cos(site.latitude));

    dial.verticalDialCentreY =
        roundToHundredths(divide(gnomon * angles.tan(site.latitude), angles.cos(site.wallDeclination)));
    dial.verticalDialCentreX = roundToHundredths(gnomon * angles.tan(site.wallDeclination));
    // The distance is built from the rounded coordinates, and the style's length and angle from
    // the rounded distance, so the order matters.
    dial.verticalDialCentreDistance =
        roundToHundredths(squareRoot(square(dial.verticalDialCentreX) + square(dial.verticalDialCentreY)));
    dial.verticalStyleLength = roundToHundredths(squareRoot(square(gnomon) + square(dial.verticalDialCentreDistance)));
    dial.verticalStyleAngle = roundToHundredths(angles.atan(divide(dial.verticalDialCentreDistance, gnomon)));

    dial.zoneMeridianOffset = computeZoneMeridianOffset(longitudeOf(site));
    return dial;
}

}  // namespace sundial
