#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/code_page.h"
#include "platform/number_text.h"

namespace sundial {

/// One thing to print: a text, or a number in free format followed by a blank.
struct Item {
    Item(const char* sourceText) : text(toCodePage(sourceText)) {}
    Item(std::string codePageText) : text(std::move(codePageText)) {}
    Item(float number) : text(freeFormatNumber(number) + ' ') {}
    Item(double number) : text(freeFormatNumber(number) + ' ') {}

    std::string text;
};

using Items = std::vector<Item>;

/// The items side by side, as one.
inline Item joinItems(const Items& items) {
    std::string text;
    for (const Item& item : items) text += item.text;
    return text;
}

/// An angle or a time whose leading part carries the sign of the whole, even when that part is 0: "-0 ".
inline Item signedPart(Item part, bool negative) {
    part.text.front() = negative ? '-' : ' ';
    return part;
}

}  // namespace sundial
