#pragma once

namespace sundial {

/// From the Moon's mean cycles, not from its series: the true phase can differ by more than half a day.
struct MoonPhase {
    float moonAge;       ///< days since the last mean new moon
    float moonDistance;  ///< Earth radii
};

/// At noon, universal time, of the date whose 0h is `julianDay`.
MoonPhase computeMoonPhase(double julianDay);

const char* moonPhaseName(float moonAge);

}  // namespace sundial
