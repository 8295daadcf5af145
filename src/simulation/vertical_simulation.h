#pragma once

#include "platform/console.h"

namespace sundial {

/// KALDEROV: draws a wall dial to scale, with one gnomon after another.
[[noreturn]] void runVerticalSimulation(Console& console);

}  // namespace sundial
