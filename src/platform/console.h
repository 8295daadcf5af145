#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/screen.h"

namespace sundial {

/// Where the screen is shown and the keys come from. Output that is lost is a `FatalError`.
class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host() = default;

    /// A question stands before the cursor.
    virtual void beginAnswer(Screen& /*screen*/) {}

    /// Shows the screen and waits. The end of input is Ctrl+Break.
    virtual Key readKey(Screen& screen) = 0;

    virtual void endAnswer(Screen& /*screen*/, const std::string& /*answer*/) {}

    /// Shows the screen for the last time, and gives back what the host has taken.
    virtual void finish(Screen& screen) = 0;
};

struct Console {
    Host& host;
    Screen screen{};
};

/// Writes the prompt and reads one whole line at the cursor. Ctrl+Break ends the program.
std::string readLine(Console& console, const char* prompt = "");

std::string readLineAt(Console& console, int row, int column);

enum class QuestionMark { no, yes };
enum class ItemKind { number, text };

/// Asks until the line holds `count` items of that kind, between commas. A refusal and the repeated question
/// follow below the answer. A form gives a free `refusalRow` instead, and its question is repeated in place.
std::vector<std::string> readItems(Console& console, const char* prompt, QuestionMark mark, ItemKind kind,
                                   std::size_t count, std::optional<int> refusalRow = {});

/// `readItems` for numbers; an empty item is 0.
template <std::size_t Count>
std::array<float, Count> readNumbers(Console& console, const char* prompt, QuestionMark mark = QuestionMark::no,
                                     std::optional<int> refusalRow = {}) {
    const auto items = readItems(console, prompt, mark, ItemKind::number, Count, refusalRow);
    std::array<float, Count> numbers{};
    std::ranges::transform(items, numbers.begin(),
                           [](const std::string& item) { return static_cast<float>(textToNumber(item)); });
    return numbers;
}

/// Only "s" and "S".
bool isYes(const std::string& answer);

/// `readItems` for one text, and whether that is a yes.
bool readYes(Console& console, const char* prompt, QuestionMark mark = QuestionMark::no,
             std::optional<int> refusalRow = {});

/// Waits for Enter. The question is one for a number, which nobody needs.
void readPause(Console& console, const char* prompt, QuestionMark mark = QuestionMark::no);

}  // namespace sundial
