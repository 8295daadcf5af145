#pragma once

#include "platform/console.h"

namespace sundial {

/// FARQUELD: the Sun and its shadow on the wall at one Greenwich hour, on every day of the year.
[[noreturn]] void runAnalemmaTable(Console& console);

}  // namespace sundial
