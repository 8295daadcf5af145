/*
 * Writes numbers as text, in free format or in the '#' fields of a mask, and reads numbers from
 * text. Both ways of writing take unsigned digits from magnitudeText and add the sign last. The
 * reading functions share a view passed by reference: each removes from its front what it has
 * recognised, so whatever remains shows whether the whole text was a number.
 */
#include "platform/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/arithmetic.h"
#include "platform/code_page.h"

namespace sundial {
namespace {

std::string magnitudeText(double value, std::chars_format format, int precision) {
    // Stops infinity and NaN here, since to_chars would write them as words.
    if (!std::isfinite(value)) throw FatalError(Failure::overflow);
    std::array<char, 400> buffer;  // the largest double has 309 digits before the point
    const auto end = std::to_chars(buffer.begin(), buffer.end(), std::abs(value), format, precision);
    return {buffer.begin(), end.ptr};
}

std::string freeFormat(double value, int significantDigits, int fixedRange, char exponentLetter) {
    // Zero has to leave early: stripping its trailing zeros below would leave no digit at all.
    if (value == 0) return " 0";
    const std::string scientific = magnitudeText(value, std::chars_format::scientific, significantDigits - 1);
    const std::string exponent = scientific.substr(scientific.find('e') + 1);
    std::string digits = scientific[0] + scientific.substr(2, significantDigits - 1);
    digits.erase(digits.find_last_not_of('0') + 1);

    // The power of ten turned into a count of digits before the point: 123.4 is 1.234e+02 and has
    // 3. It is zero or negative for values below 0.1 or 1: 0.05 gives -1.
    const int wholeDigits = std::stoi(exponent) + 1;
    const int decimals = static_cast<int>(digits.size()) - wholeDigits;
    // With a range of 7, 0.001 needs 3 decimals and becomes " .001", but 0.001234567 needs 9 and
    // becomes " 1.234567E-03". 10000000 has 8 whole digits and becomes " 1E+07".
    if (decimals > fixedRange || wholeDigits > fixedRange) {
        if (digits.size() > 1) digits.insert(1, 1, '.');
        digits += exponentLetter + exponent;
    } else if (decimals <= 0) {
        digits.append(-decimals, '0');
    } else {
        // For 0.05 the digits "5" get one zero in front and the point at the start: ".05". For
        // 12.5 the digits "125" get the point after 2.
        digits.insert(0, std::max(-wholeDigits, 0), '0');
        digits.insert(std::max(wholeDigits, 0), 1, '.');
    }
    return (value < 0 ? '-' : ' ') + digits;
}

std::string fillField(std::string_view field, double value) {
    const std::size_t point = field.find('.');
    const auto decimals = point == std::string_view::npos ? 0 : static_cast<int>(field.size() - point - 1);
    std::string text = magnitudeText(value, std::chars_format::fixed, decimals);
    if (field.back() == '.') text += '.';

    // A value that rounds to zero loses its minus: -0.001 in "#.##" prints as "0.00".
    const bool negative = value < 0 && text.find_first_not_of("0.") != std::string::npos;
    // The zero before the point is given up only if the field is too narrow: 0.5 fills ".##" as
    // ".50".
    if (decimals > 0 && text[0] == '0' && text.size() + (negative ? 1 : 0) > field.size()) text.erase(0, 1);
    if (negative) text.insert(0, 1, '-');
    // A number too wide is printed whole behind a percent sign, beyond the field's width: 123 in
    // "##" gives "%123".
    if (text.size() > field.size()) return '%' + text;
    return std::string(field.size() - text.size(), ' ') + text;
}

/// Removes the first character of `text` if it is one of `characters`.
bool take(std::string_view& text, std::string_view characters) {
    if (text.empty() || characters.find(text.front()) == std::string_view::npos) return false;
    text.remove_prefix(1);
    return true;
}

std::string_view takeRun(std::string_view& text, std::string_view characters) {
    const std::string_view run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
}

/// Removes a sign, if there is one, and tells whether it was a minus.
bool takeMinus(std::string_view& text) {
    // Takes one sign at most: after a plus, a minus stays in the text.
    return !take(text, "+") && take(text, "-");
}

constexpr std::string_view decimalDigits = "0123456789";

/// Removes the exponent at the start of `text`. A letter without digits after it is not one.
long takeExponent(std::string_view& text) {
    constexpr long beyondAnyRange = 1'000'000'000;
    std::string_view rest = text;
    if (!take(rest, "EeDd")) return 0;
    const bool negative = takeMinus(rest);
    long exponent = 0;
    for (const char digit : takeRun(rest, decimalDigits)) {
        // The cap limits the growth of a long exponent, yet stays far outside the range of a
        // double.
        exponent = std::min(exponent * 10 + (digit - '0'), beyondAnyRange);
        // Reached only if there is a digit, so "5E" keeps its E in `text`. `rest` is already past
        // the whole run.
        text = rest;
    }
    return negative ? -exponent : exponent;
}

/// Removes the number at the start of `text`; it is infinite when no double can hold it.
std::optional<double> takeNumber(std::string_view& text) {
    const bool negative = takeMinus(text);
    // "-12.5E3" is gathered as "125" with the exponent 3 - 1 = 2, read as 125e2 and negated to
    // -12500.
    std::string digits(takeRun(text, decimalDigits));
    const std::string_view decimals = take(text, ".") ? takeRun(text, decimalDigits) : "";
    digits += decimals;
    if (digits.empty()) return std::nullopt;
    // Without a decimal point, the library reads the same in every locale.
    digits += 'e' + std::to_string(takeExponent(text) - static_cast<long>(decimals.size()));
    const double magnitude = std::strtod(digits.c_str(), nullptr);
    return negative ? -magnitude : magnitude;
}

}  // namespace

std::string freeFormatNumber(float value) {
    return freeFormat(value, 7, 7, 'E');
}

std::string freeFormatNumber(double value, int significantDigits) {
    return freeFormat(value, significantDigits, 16, 'D');
}

std::string applyMask(const char* mask, std::initializer_list<double> numbers) {
    const std::string pattern = toCodePage(mask);
    std::string_view rest = pattern;
    std::string text;
    for (const double number : numbers) {
        std::size_t start = rest.find('#');
        // More numbers than fields is an error. With fewer, the fields left over are copied out as
        // they stand.
        if (start == std::string_view::npos) throw FatalError(Failure::illegalCall);
        // A point directly before the first '#' belongs to the field, as in ".##".
        if (start > 0 && rest[start - 1] == '.') --start;
        text += rest.substr(0, start);
        rest.remove_prefix(start);

        const std::string_view fromField = rest;
        takeRun(rest, "#");
        if (take(rest, ".")) takeRun(rest, "#");
        text += fillField(fromField.substr(0, fromField.size() - rest.size()), number);
    }
    return text.append(rest);
}

double textToNumber(std::string_view text) {
    text = trimBlanks(text);
    // Text after the number is ignored, and text that starts with no number counts as 0.
    return toDouble(takeNumber(text).value_or(0));
}

std::optional<float> wholeTextToNumber(std::string_view text) {
    text = trimBlanks(text);
    if (text.empty()) return 0.0F;
    const auto number = takeNumber(text);
    // Unlike textToNumber, this refuses leftovers such as the "x" in "12x", and numbers too large
    // for a float.
    if (!number || !text.empty() || !std::isfinite(static_cast<float>(*number))) return std::nullopt;
    return static_cast<float>(*number);
}

std::string_view trimBlanks(std::string_view text) {
    takeRun(text, " ");
    // If only blanks were given, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace sundial
