#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Numbers to texts and back. Nothing here depends on the locale.

namespace sundial {

/// As many digits as a double keeps of any decimal number: 9.11 stays 9.11, where 16 show 9.109999999999999.
constexpr int faithfulDigits = 15;

/// A sign position, then at most 7 significant digits: " .5", "-12", " 1.5E-08".
std::string freeFormatNumber(float value);

/// The same in double precision, with "D" before an exponent.
std::string freeFormatNumber(double value, int significantDigits = 16);

/// A decimal quantity as its owner wrote it, free of the noise of its binary form.
inline std::string numberToText(double value) {
    return freeFormatNumber(value, faithfulDigits);
}

/// Fills the fields of `mask`, runs of "#" with at most one ".", with `numbers` in order.
/// A number too wide for its field is written in full after "%".
std::string applyMask(const char* mask, std::initializer_list<double> numbers);

/// The decimal number at the start of `text`, after any blanks; 0 when there is none.
double textToNumber(std::string_view text);

/// The value of a text that is one single-precision number and blanks; blanks alone are 0.
std::optional<float> wholeTextToNumber(std::string_view text);

std::string_view trimBlanks(std::string_view text);

}  // namespace sundial
