#pragma once

#include <cmath>

#include "platform/fatal_error.h"

// Arithmetic that ends in the fatal report where the processor would go on with a NaN or an infinity.

namespace sundial {

/// The precision of everything between two stores.
using Extended = long double;

/// `value` rounded into a field of the given width.
template <typename Field>
Field storeAs(Extended value, Place place) {
    const auto stored = static_cast<Field>(value);
    if (!std::isfinite(stored)) throw FatalError(Failure::overflow, place);
    return stored;
}

inline float toSingle(Extended value, Place place = here()) {
    return storeAs<float>(value, place);
}

inline double toDouble(Extended value, Place place = here()) {
    return storeAs<double>(value, place);
}

inline Extended divide(Extended dividend, Extended divisor, Place place = here()) {
    if (divisor == 0) throw FatalError(dividend == 0 ? Failure::overflow : Failure::divisionByZero, place);
    return dividend / divisor;
}

inline Extended squareRoot(Extended value, Place place = here()) {
    if (value < 0) throw FatalError(Failure::illegalCall, place);
    return std::sqrt(value);
}

inline Extended square(Extended value) {
    return value * value;
}

/// Rounded towards minus infinity.
inline Extended wholePart(Extended value) {
    return std::floor(value);
}

/// What `wholePart` leaves: from 0 to below 1, also for a negative value.
inline Extended fractionOf(Extended value) {
    return value - wholePart(value);
}

/// -1, 0 or 1.
inline float signOf(Extended value) {
    if (value == 0) return 0;
    return value < 0 ? -1 : 1;
}

}  // namespace sundial
