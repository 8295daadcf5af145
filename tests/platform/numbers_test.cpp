/*
 * Tests numbers on their way to text and back, and the arithmetic that fails instead of yielding a
 * NaN or an infinity. Free format picks its own width, a mask fixes it, and textToNumber reads the
 * leading number of a text.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/arithmetic.h"
#include "platform/number_text.h"
#include "support/script.h"

namespace sundial {
namespace {

TEST(FreeFormat, SingleHasSevenDigitsAndAnExponentBeyondThem) {
    const std::pair<float, const char*> cases[] = {
        {0, " 0"},
        {-0.0F, " 0"},
        {100, " 100"},
        {0.5F, " .5"},
        {-0.05F, "-.05"},
        {141.42136F, " 141.4214"},
        {9999999, " 9999999"},
        {1e7F, " 1E+07"},
        {1e8F, " 1E+08"},
        {1e-7F, " .0000001"},
        {1.5e-8F, " 1.5E-08"},
        {0.01234567F, " 1.234567E-02"},
        {0.99999994F, " .9999999"},
        {-3.4e38F, "-3.4E+38"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(freeFormatNumber(value), text);
}

TEST(FreeFormat, DoubleHasSixteenDigits) {
    const std::pair<double, const char*> cases[] = {
        {2445700.5, " 2445700.5"}, {1.0 / 3, " .3333333333333333"}, {1e15, " 1000000000000000"},
        {1e16, " 1D+16"},          {-2.5e-17, "-2.5D-17"},          {1e300, " 1D+300"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(freeFormatNumber(value), text);
    EXPECT_EQ(numberToText(911.0 / 100), " 9.11");
}

// The sign takes a place too: -999.99 fills all seven, and -1000.00 needs eight, so it gets a %
// and runs over. Rounding comes first, which is how 99.96 outgrows ##.# and -0.004 loses its
// minus. Where room is short, the zero before the point goes.
TEST(Mask, RoundsAlignsAndFlagsWhatDoesNotFit) {
    const struct {
        const char* mask;
        double value;
        const char* text;
    } cases[] = {
        {"####.##", 1.126, "   1.13"},
        {"####.##", -0.37, "  -0.37"},
        {"####.##", -0.004, "   0.00"},
        {"####.##", -999.99, "-999.99"},
        {"####.##", -1000, "%-1000.00"},
        {"##.#", 99.96, "%100.0"},
        {"#.##", -0.5, "-.50"},
        {".##", 0.5, ".50"},
        {"##", 0, " 0"},
        {"gg. (##.#) h", 7, "gg. ( 7.0) h"},
    };
    for (const auto& [mask, value, text] : cases) EXPECT_EQ(applyMask(mask, {value}), text) << mask;
    // The values fill the fields in turn, and the accented letter becomes one code page byte.
    EXPECT_EQ(applyMask("età ## h ## '", {7, 45}), "et\x85  7 h 45 '");
}

// An exponent without digits is ignored, so 4E is 4. Too small a number becomes 0, and a zero
// stays 0 whatever its exponent.
TEST(TextToNumber, ReadsDecimalNumbersOnlyAndStopsWhereTheyEnd) {
    const std::pair<const char*, double> cases[] = {
        {"  43.46", 43.46},
        {"-.5x", -0.5},
        {"+7,5", 7},
        {"1.2.3", 1.2},
        {"1 2", 1},
        {"1e3", 1000},
        {"2D-2", 0.02},
        {"3d+1", 30},
        {"4E", 4},
        {"5E+", 5},
        {"", 0},
        {"-", 0},
        {"nan", 0},
        {"inf", 0},
        {"0x10", 0},
        {"1E-999", 0},
        {"0E99999999999999999999", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(textToNumber(text), value) << text;
}

// Zero by zero counts as overflow, unlike other divisions by zero. 1e39 is beyond a float, whose
// limit is near 3.4e38.
TEST(CheckedArithmetic, FailsInsteadOfYieldingANaNOrAnInfinity) {
    EXPECT_EQ(failureOf([] { divide(1, 0); }), Failure::divisionByZero);
    EXPECT_EQ(failureOf([] { divide(0, 0); }), Failure::overflow);
    EXPECT_EQ(failureOf([] { squareRoot(-1); }), Failure::illegalCall);
    EXPECT_EQ(failureOf([] { toSingle(1e39L); }), Failure::overflow);
    EXPECT_EQ(failureOf([] { textToNumber("1E999"); }), Failure::overflow);
    EXPECT_EQ(failureOf([] { freeFormatNumber(std::numeric_limits<double>::quiet_NaN()); }), Failure::overflow);
}

// The name fills eight places and a blank follows; both parts of the place are four hexadecimal
// digits.
TEST(FatalReport, PadsTheProgramsNameAndGivesThePlace) {
    EXPECT_EQ(describeFailure(FatalError(Failure::divisionByZero, {0xAB, 26}), "BRUNDAX"),
              "Divisione per zero nel modulo BRUNDAX  all'indirizzo 00AB:001A");
}

}  // namespace
}  // namespace sundial
