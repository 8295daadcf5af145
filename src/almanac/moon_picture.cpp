#include "almanac/moon_picture.h"

#include "almanac/moon_position.h"
#include "platform/graphics.h"

namespace sundial {
namespace {

constexpr ScreenPoint centre{490, 315};
constexpr int discRadius = 13;

/// Each half of the lunation starts with a sector that covers the disc, and uncovers it from one direction.
struct HalfLunation {
    Colour disc;
    Colour sector;
    float baseAngle;  ///< radians
    int turnsAtEnd;   ///< twice the Moon's phase angle when the sector has shrunk to nothing
};

constexpr HalfLunation waxing{.disc = yellow, .sector = lightMagenta, .baseAngle = 5.497787F, .turnsAtEnd = 1};
constexpr HalfLunation waning{.disc = lightMagenta, .sector = yellow, .baseAngle = 3.9269981F, .turnsAtEnd = 2};

std::optional<Arc> sectorOf(const HalfLunation& half, float moonAge) {
    constexpr float endGap = 0.2F;
    constexpr float thinnestSector = 0.001F;
    const Extended halfWidth = toSingle(Extended{moonAge} * moonTwoPi / 29.530588F);
    // Once its ends have crossed, the sector would go the long way round and cover the disc again.
    if (half.turnsAtEnd * Extended{moonTwoPi} - 2 * halfWidth - endGap < thinnestSector) return std::nullopt;

    const float start = wrapOnce(toSingle(half.baseAngle + halfWidth), moonTwoPi);
    const float end = wrapOnce(wrapOnce(toSingle(half.baseAngle - halfWidth), moonTwoPi) - endGap, moonTwoPi);
    return Arc{-start, -end};
}

void fillCircle(Screen& screen, Colour colour, std::optional<Arc> arc) {
    for (int radius = 0; radius <= discRadius; ++radius) {
        drawCircle(screen, centre, static_cast<float>(radius), colour, arc);
    }
}

}  // namespace

void drawMoonPhasePicture(Screen& screen, float moonAge) {
    const HalfLunation& half = moonAge < 14.765444 ? waxing : waning;
    setColours(screen, half.disc);
    fillCircle(screen, half.disc, std::nullopt);
    if (const auto sector = sectorOf(half, moonAge)) fillCircle(screen, half.sector, sector);
}

}  // namespace sundial
