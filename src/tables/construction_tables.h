#pragma once

#include "platform/console.h"

namespace sundial {

enum class Edition {
    screen,   ///< ZEBLONI: with a pause before each date, and the rows also in the plot data file
    printer,  ///< ZEBLOTA
};

/// The dial register, then the Sun and the shadow points of 16 dates, every half hour.
[[noreturn]] void runConstructionTables(Console& console, Edition edition);

}  // namespace sundial
