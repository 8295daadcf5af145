#pragma once

#include <functional>

#include "platform/item.h"
#include "tables/dial_register.h"

namespace sundial {

/// Takes one line to the screen or to the printer.
using LineWriter = std::function<void(const Items&)>;

enum class RegisterLayout {
    full,     ///< ahead of the construction tables
    compact,  ///< KALDEROV's: fits one screen, with lengths in whole millimetres
};

void printDialRegister(const LineWriter& writeLine, const SiteData& site, const DialRegister& dial,
                       RegisterLayout layout);

/// Whole degrees and whole minutes with `separator` between them. A site less than a degree south or west
/// keeps its minus.
Item wholeDegreesMinutes(float sign, float degrees, const char* separator, float minutes);

}  // namespace sundial
