#pragma once

#include "platform/console.h"

namespace sundial {

/// TORVANEK: the rising and setting of Sun and Moon, and the Moon's phase, for a date and a site.
[[noreturn]] void runSunMoonAlmanac(Console& console);

}  // namespace sundial
