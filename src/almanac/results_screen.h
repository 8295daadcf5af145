#pragma once

#include "almanac/moon_phase.h"
#include "almanac/moonrise.h"
#include "almanac/sunrise.h"
#include "platform/screen.h"

// The results are written over the form, which stays in sight, in the order of these routines.

namespace sundial {

void printResultsHeader(Screen& screen);

void printSunriseSunset(Screen& screen, const SunriseSunset& sun);

/// From the row below the Sun's last line.
void printMoonRiseSet(Screen& screen, const MoonRiseSet& moon);

/// On rows 21 and 22, unless the lines before have come that far.
void printMoonPhase(Screen& screen, const MoonPhase& phase);

}  // namespace sundial
