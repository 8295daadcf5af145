#pragma once

#include "platform/console.h"

namespace sundial {

/// BRUNDAX: the shadow of the gnomon's tip on a wall and on level ground, at one date and clock time.
[[noreturn]] void runShadowPointTool(Console& console);

}  // namespace sundial
