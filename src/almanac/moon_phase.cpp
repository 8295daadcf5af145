/*
 * Derives the Moon's age and distance from two steady cycles, one from new moon to new moon and
 * one from perigee to perigee. Each cycle's elapsed fraction becomes an angle, and three cosines
 * of these angles correct a mean distance. A separate table lookup turns the age into a name.
 */
#include "almanac/moon_phase.h"

#include <array>

#include "platform/arithmetic.h"

namespace sundial {
namespace {

constexpr double synodicMonth = 29.530588853;
constexpr double anomalisticMonth = 27.55454988;
constexpr double newMoonEpoch = 2451550.1;
constexpr double perigeeEpoch = 2451562.2;
constexpr float phaseTurn = 6.28318F;

struct PhaseName {
    float upToAge;
    const char* name;
};

// The limits are inclusive and must ascend, because the first one that is not below the age wins.
constexpr std::array<PhaseName, 8> phaseNames{{
    {1, "Luna Nuova"},
    {6.8F, "Luna Nuova-Primo Quarto"},
    {7.8F, "Primo Quarto"},
    {14.2F, "Primo Quarto-Luna Piena."},
    {15.2F, "Luna Piena"},
    {21.6F, "Luna Piena-Ultimo Quarto"},
    {23, "Ultimo Quarto"},
    {29, "Ultimo Quarto-Luna Nuova"},
}};

float fractionalPart(Extended cycles) {
    return toSingle(fractionOf(toSingle(cycles)));
}

}  // namespace

MoonPhase computeMoonPhase(double julianDay) {
    // The half day moves the instant from 0h to noon.
    const Extended moonPhaseJulianDay = toSingle(julianDay + 0.5L);
    const Extended lunation = fractionalPart((moonPhaseJulianDay - newMoonEpoch) / synodicMonth);
    const Extended sincePerigee = fractionalPart((moonPhaseJulianDay - perigeeEpoch) / anomalisticMonth);
    const Extended moonPhaseAngle = toSingle(lunation * phaseTurn);
    const Extended moonAnomalyAngle = toSingle(sincePerigee * phaseTurn);
    // With both angles at 0 the distance is 60.4 - 3.3 - 0.6 - 0.5 = 56 Earth radii.
    return {.moonAge = toSingle(lunation * synodicMonth),
            .moonDistance =
                toSingle(60.4F - 3.3F * std::cos(moonAnomalyAngle) -
                         0.6F * std::cos(2 * moonPhaseAngle - moonAnomalyAngle) - 0.5F * std::cos(2 * moonPhaseAngle))};
}

const char* moonPhaseName(float moonAge) {
    // From 29 days to the end of the cycle at 29.53 the age falls past the table and takes the
    // first name again, new moon.
    if (moonAge < phaseNames.back().upToAge) {
        for (const PhaseName& phase : phaseNames) {
            if (moonAge <= phase.upToAge) return phase.name;
        }
    }
    return phaseNames.front().name;
}

}  // namespace sundial
