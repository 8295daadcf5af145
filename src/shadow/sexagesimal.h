#pragma once

namespace sundial {

/// Each part is cut, never rounded.
struct SexagesimalParts {
    float wholeUnits;
    float wholeMinutes;
    float wholeSeconds;
};

/// Splits the size of an amount of hours or degrees; its sign is left to the caller.
SexagesimalParts splitSexagesimal(double sexagesimalValue);

}  // namespace sundial
