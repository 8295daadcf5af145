#pragma once

#include "platform/console.h"

namespace sundial {

/// KALDEMIS: draws a horizontal dial to scale, with one gnomon after another.
void runHorizontalSimulation(Console& console);

}  // namespace sundial
