/*
 * Turns a typed date into numbers in one of two ways. The text is first cut into runs of digits,
 * each with the gap before it; three runs give day, month and year. With any other count the gaps
 * are ignored and fixed positions are read.
 */
#include "almanac/date_text.h"

#include <algorithm>
#include <vector>

#include "platform/number_text.h"

namespace sundial {
namespace {

struct DigitRun {
    std::string_view before;  ///< since the previous run
    std::string_view digits;
};

std::vector<DigitRun> findDigitRuns(std::string_view text) {
    constexpr std::string_view digits = "0123456789";
    std::vector<DigitRun> runs;
    for (std::size_t start = 0; (start = text.find_first_of(digits)) != std::string_view::npos;) {
        const std::size_t end = std::min(text.find_first_not_of(digits, start), text.size());
        // "22,12,-100" gives the digits 22, 12 and 100 after the gaps "", "," and ",-".
        runs.push_back({text.substr(0, start), text.substr(start, end - start)});
        text.remove_prefix(end);
    }
    return runs;
}

/// A minus is a sign only after another separator: "22,12,-100" and "22 12 -100", but not "22 - 12 - 1984".
bool endsInSign(std::string_view gap) {
    const auto minusAfterAnother = [](std::string_view text) { return text.size() > 1 && text.back() == '-'; };
    // The untrimmed test lets a lone blank count as the other separator, as in the gap " -".
    return minusAfterAnother(gap) || minusAfterAnother(trimBlanks(gap));
}

float numberIn(std::string_view text) {
    return toSingle(textToNumber(text));
}

}  // namespace

SolarInstant convertDateText(std::string_view dateText) {
    if (const auto runs = findDigitRuns(dateText); runs.size() == 3) {
        const float year = numberIn(runs[2].digits);
        return {.year = endsInSign(runs[2].before) ? -year : year,
                .month = numberIn(runs[1].digits),
                .day = numberIn(runs[0].digits)};
    }
    // The clamps keep substr within a short text: "1,2" gives the year all three characters, the
    // month none and the day "1,".
    const std::size_t length = dateText.size();
    return {.year = numberIn(dateText.substr(length - std::min<std::size_t>(length, 4))),
            .month = numberIn(dateText.substr(std::min<std::size_t>(length, 3), 2)),
            .day = numberIn(dateText.substr(0, 2))};
}

}  // namespace sundial
