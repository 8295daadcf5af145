#pragma once

#include "platform/screen.h"

namespace sundial {

/// A small disc, yellow where the Moon is lit and magenta where it is dark. `moonAge` is in days.
void drawMoonPhasePicture(Screen& screen, float moonAge);

}  // namespace sundial
