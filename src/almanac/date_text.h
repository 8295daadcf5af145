#pragma once

#include <string_view>

#include "solar/sidereal_time.h"

namespace sundial {

/// The date typed over the hint "gg,mm,aaaa", at 0h. Exactly three runs of digits are day, month and year,
/// whatever stands between them; any other text is read by the positions of the hint.
SolarInstant convertDateText(std::string_view dateText);

}  // namespace sundial
