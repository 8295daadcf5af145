#pragma once

#include <cstdint>
#include <vector>

#include "platform/host/font.h"
#include "platform/screen.h"

namespace sundial {

/// A graphics screen as 0xRRGGBB pixels, line by line: the background, the picture, the text and the cursor.
std::vector<std::uint32_t> rasterise(const Screen& screen, const Font& font);

}  // namespace sundial
