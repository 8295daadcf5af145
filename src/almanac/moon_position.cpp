/*
 * Computes where the Moon stands from three short trigonometric series. Five angles that grow
 * evenly with time are found first; each series then adds up sines or cosines of whole-number
 * combinations of them. The three sums yield right ascension, declination and distance together,
 * so none of them can be changed alone. Intermediate sums are rounded to single precision at set
 * points, and moving a rounding changes the last digits.
 */
#include "almanac/moon_position.h"

#include <array>
#include <span>

namespace sundial {
namespace {

/// An angle that grows evenly with time.
struct Cycle {
    float revolutionsAtEpoch;
    double revolutionsPerDay;
};

// One turn takes 1 / 0.0366011 = 27.32 days.
constexpr Cycle meanLongitude{0.606434F, 0.03660110129};

// The order here is that of the columns in the tables below. N has a negative rate: it runs
// backwards, one turn in about 6798 days.
constexpr std::array<Cycle, 5> argumentCycles{{
    {0.374897F, 0.03629164709},   // M, the Moon's mean anomaly
    {0.259091F, 0.0367481952},    // F, its argument of latitude
    {0.827362F, 0.03386319198},   // D, its mean elongation from the Sun
    {0.347343F, -0.00014709391},  // N, the longitude of its ascending node
    {0.993126F, 0.0027377785},    // G, the Sun's mean anomaly
}};

using Arguments = std::array<float, argumentCycles.size()>;

// A term adds its coefficient times the sine or cosine of the arguments' weighted sum: the first
// row of `declinationSines` stands for 0.39558 sin(F + N).
struct Term {
    float coefficient;
    std::array<int, argumentCycles.size()> multiples;
};

// clang-format off
constexpr std::array<Term, 13> declinationSines{{
    //            M   F   D   N   G
    {+0.39558F, { 0,  1,  0,  1,  0}},
    {+0.082F,   { 0,  1,  0,  0,  0}},
    {+0.03257F, { 1, -1,  0, -1,  0}},
    {+0.01092F, { 1,  1,  0,  1,  0}},
    {+0.00666F, { 1, -1,  0,  0,  0}},
    {-0.00644F, { 1,  1, -2,  1,  0}},
    {-0.00331F, { 0,  1, -2,  1,  0}},
    {-0.00304F, { 0,  1, -2,  0,  0}},
    {-0.0024F,  { 1, -1, -2, -1,  0}},
    {+0.00226F, { 1,  1,  0,  0,  0}},
    {-0.00108F, { 1,  1, -2,  0,  0}},
    {-0.00079F, { 0,  1,  0, -1,  0}},
    {+0.00078F, { 0,  1,  2,  1,  0}},
}};

// These are added to 1, not to 0, so their sum stays between about 0.85 and 1.15.
constexpr std::array<Term, 7> distanceCosines{{
    //            M   F   D   N   G
    {-0.10828F, { 1,  0,  0,  0,  0}},
    {-0.0188F,  { 1,  0, -2,  0,  0}},
    {-0.01479F, { 0,  0,  2,  0,  0}},
    {+0.00181F, { 2,  0, -2,  0,  0}},
    {-0.00147F, { 2,  0,  0,  0,  0}},
    {-0.00105F, { 0,  0,  2,  0, -1}},
    {-0.00075F, { 1,  0, -2,  0,  1}},
}};

constexpr std::array<Term, 14> rightAscensionSines{{
    //            M   F   D   N   G
    {+0.10478F, { 1,  0,  0,  0,  0}},
    {-0.04105F, { 0,  2,  0,  2,  0}},
    {-0.0213F,  { 1,  0, -2,  0,  0}},
    {-0.01779F, { 0,  2,  0,  1,  0}},
    {+0.01774F, { 0,  0,  0,  1,  0}},
    {+0.00987F, { 0,  0,  2,  0,  0}},
    {-0.00338F, { 1, -2,  0, -2,  0}},
    {-0.00309F, { 0,  0,  0,  0,  1}},
    {-0.0019F,  { 0,  2,  0,  0,  0}},
    {-0.00144F, { 1,  0,  0,  1,  0}},
    {-0.00144F, { 1, -2,  0, -1,  0}},
    {-0.00113F, { 1,  2,  0,  2,  0}},
    {-0.00094F, { 1,  0, -2,  0,  1}},
    {-0.00092F, { 2,  0, -2,  0,  0}},
}};
// clang-format on

/// Radians, within one turn.
float angleOf(Cycle cycle, Extended days) {
    // Whole turns use up digits of the single-precision number: after 10000 days the Moon has made
    // some 366 turns, and the fraction then moves in steps of 1/32768 of a turn.
    const float revolutions = toSingle(cycle.revolutionsAtEpoch + cycle.revolutionsPerDay * days);
    const Extended fraction = toSingle(fractionOf(revolutions));
    return toSingle(fraction * moonTwoPi);
}

/// The sum is rounded to single precision after each term.
float sumSeries(float sum, std::span<const Term> terms, Extended (*wave)(Extended), const Arguments& arguments) {
    for (const Term& term : terms) {
        Extended angle = 0;
        for (std::size_t index = 0; index < arguments.size(); ++index) {
            // The combination is summed in extended precision; rounding waits until the term joins
            // the sum.
            angle += term.multiples[index] * Extended{arguments[index]};
        }
        sum = toSingle(sum + term.coefficient * wave(angle));
    }
    return sum;
}

}  // namespace

MoonSample computeMoonPosition(float moonDaysSinceJ2000) {
    Arguments arguments{};
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        arguments[index] = angleOf(argumentCycles[index], moonDaysSinceJ2000);
    }
    const auto sine = [](Extended angle) { return std::sin(angle); };
    const auto cosine = [](Extended angle) { return std::cos(angle); };
    const Extended v = sumSeries(0, declinationSines, sine, arguments);
    const Extended u = sumSeries(1, distanceCosines, cosine, arguments);
    const Extended w = sumSeries(0, rightAscensionSines, sine, arguments);

    // Neither division can come near zero: by the coefficients u is at least 0.85 and the square
    // of v at most 0.31.
    const float sinFromMeanLongitude = toSingle(w / squareRoot(u - square(v)));
    const float sinDeclination = toSingle(v / squareRoot(u));
    // The sum is not brought back into one turn; the moonrise search adds turns where it needs
    // rising values.
    return {.moonRightAscension = toSingle(angleOf(meanLongitude, moonDaysSinceJ2000) + arcsine(sinFromMeanLongitude)),
            .moonDeclination = toSingle(arcsine(sinDeclination)),
            .moonSeriesDistance = toSingle(squareRoot(u) * 60.40974F)};
}

}  // namespace sundial
