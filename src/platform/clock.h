#pragma once

#include <string>

namespace sundial {

/// The local time as "hh:mm:ss".
std::string timeOfDayText();

}  // namespace sundial
