#pragma once

#include "platform/console.h"

namespace sundial {

/// PLONTERA: the angle of a wall, from how far to the side a gnomon's shadow falls at a known time.
[[noreturn]] void runWallAngleTool(Console& console);

}  // namespace sundial
