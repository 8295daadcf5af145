#pragma once

#include "solar/site_data.h"

namespace sundial {

/// What it takes to set up the two dials of a site, each with a gnomon at right angles to its face.
/// The style is the rod that points at the pole: from the dial's centre, where the hour lines meet, to the
/// gnomon's tip. Lengths are in millimetres and from the gnomon's foot, angles in degrees.
struct DialRegister {
    float horizontalStyleLength;
    float horizontalDialCentreY;  ///< towards the south
    float verticalDialCentreY;    ///< upwards
    float verticalDialCentreX;    ///< to the right, facing the wall
    float verticalDialCentreDistance;
    float verticalStyleLength;
    float verticalStyleAngle;  ///< between the style and the gnomon
    float zoneMeridianOffset;  ///< east of the zone's meridian
};

/// A half goes up, towards plus infinity.
float roundToHundredths(Extended value);

/// Fails on the equator, where the style never meets the ground, and for a gnomon of no length.
DialRegister computeDialRegister(const SiteData& site);

}  // namespace sundial
