#include "shadow/sexagesimal.h"

#include "platform/arithmetic.h"

namespace sundial {

SexagesimalParts splitSexagesimal(double sexagesimalValue) {
    const double size = std::abs(sexagesimalValue);
    const Extended minutes = fractionOf(size) * 60;
    const float wholeMinutes = toSingle(wholePart(minutes));
    const float fractionalMinutes = toSingle(minutes);
    // Single precision may round the minutes up to the next whole one, which they have not quite reached.
    const bool roundedUp = fractionalMinutes >= wholeMinutes + 1;
    return {.wholeUnits = toSingle(wholePart(size)),
            .wholeMinutes = wholeMinutes,
            .wholeSeconds = roundedUp ? 59 : toSingle(wholePart(fractionOf(fractionalMinutes) * 60))};
}

}  // namespace sundial
