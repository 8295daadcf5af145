/*
 * Makes numbers of the texts typed for a site, and derives the time zone and the direction of the
 * wall from them. Each angle is split into sign, degrees and minutes, and `toDecimalDegrees` joins
 * them again. The decimal latitude is stored, while `longitudeOf` rebuilds the longitude from its
 * parts at each call.
 */
#include "solar/site_data.h"

#include "platform/number_text.h"

namespace sundial {
namespace {

struct TypedAngle {
    float sign;
    float degrees;  ///< unsigned
    float minutes;
};

// The sign is taken before the size, because "-0.30" has 0 whole degrees: it becomes sign -1,
// degrees 0 and minutes 30, which join again as -0.5.
TypedAngle splitDegreesMinutes(const std::string& text) {
    const float typed = toSingle(textToNumber(text));
    const float size = std::abs(typed);
    return {signOf(typed), toSingle(wholePart(size)), toSingle(fractionOf(size) * 100)};
}

}  // namespace

void convertSiteData(SiteData& site) {
    site.year = toSingle(textToNumber(site.yearText));

    const TypedAngle latitude = splitDegreesMinutes(site.latitudeText);
    site.latitudeSign = latitude.sign;
    site.latitudeDegrees = latitude.degrees * latitude.sign;
    site.latitudeMinutes = latitude.minutes;
    site.latitude = toSingle(toDecimalDegrees(site.latitudeDegrees, site.latitudeMinutes, site.latitudeSign));

    const TypedAngle longitude = splitDegreesMinutes(site.longitudeText);
    site.longitudeSign = longitude.sign;
    site.longitudeDegrees = longitude.degrees * longitude.sign;
    site.longitudeMinutes = longitude.minutes;
    // `longitudeOf` reads the three longitude fields, so they must be filled before this line.
    site.zoneHours = computeZoneHours(toSingle(std::abs(longitudeOf(site))), site.longitudeSign);

    site.wallAngle = toSingle(textToNumber(site.wallAngleText));
    site.wallDeclination = toSingle(90.0L - site.wallAngle);
    site.gnomonLength = toSingle(textToNumber(site.gnomonLengthText));
}

Extended toDecimalDegrees(float wholeDegrees, float minutes, float sign) {
    return wholeDegrees + sign * minutes / 60.0L;
}

Extended longitudeOf(const SiteData& site) {
    return toDecimalDegrees(site.longitudeDegrees, site.longitudeMinutes, site.longitudeSign);
}

float computeZoneHours(float longitudeAbs, float longitudeSign) {
    // A longitude of 20° gives 12.5 / 15, cut to 0, plus 1: zone 1.
    return toSingle((wholePart((longitudeAbs - 7.5L) / 15) + 1) * longitudeSign);
}

float computeZoneMeridianOffset(Extended longitude) {
    const float zones = toSingle(longitude / 15);
    const float offset = toSingle(fractionOf(zones) * 15);
    // Past the middle between two meridians the next one is nearer: 12.5° becomes -2.5, that is
    // 2.5° west of 15°.
    return offset > 7.5F ? offset - 15 : offset;
}

}  // namespace sundial
