#pragma once

#include <string>

#include "platform/arithmetic.h"

namespace sundial {

/// The site and the dial: the texts of the dialog, and the numbers that `convertSiteData` makes of them.
/// An angle is typed as degrees.minutes: 43.46 is 43° 46'. North and east are positive.
struct SiteData {
    std::string yearText;
    std::string clientName;
    std::string siteName;  ///< as typed: perhaps only the beginning of a name in the coordinates file
    std::string latitudeText;
    std::string longitudeText;
    std::string wallAngleText;
    std::string gnomonLengthText;
    std::string dateText;

    float year = 0;
    float latitudeSign = 0;      ///< -1, 0 or 1; the degrees cannot carry it when they are 0
    float longitudeSign = 0;     ///< likewise
    float latitudeDegrees = 0;   ///< whole, signed
    float longitudeDegrees = 0;  ///< whole, signed
    float latitudeMinutes = 0;   ///< unsigned; neither rounded nor limited to 60
    float longitudeMinutes = 0;  ///< likewise
    float wallAngle = 0;         ///< degrees, the direction of the wall's line: 90 for a wall that faces south
    float gnomonLength = 0;      ///< millimetres
    float zoneHours = 0;         ///< east of Greenwich
    float wallDeclination = 0;   ///< degrees towards the east: the wall faces the azimuth 180 minus this
    float latitude = 0;          ///< decimal degrees
};

/// Nothing is tested: a text without a number is 0, and so is one that the program never asked for.
void convertSiteData(SiteData& site);

Extended toDecimalDegrees(float wholeDegrees, float minutes, float sign);

/// Decimal degrees east.
Extended longitudeOf(const SiteData& site);

/// The hours of the nearest zone meridian. Longitudes run on to 360°, and the zones with them.
float computeZoneHours(float longitudeAbs, float longitudeSign);

/// Degrees east of the nearest multiple of 15°: above -7.5, up to 7.5.
float computeZoneMeridianOffset(Extended longitude);

}  // namespace sundial
