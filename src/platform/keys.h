#pragma once

#include <optional>
#include <string>

#include "platform/code_page.h"

namespace sundial {

enum class KeyCode {
    character,
    enter,
    backspace,
    del,
    left,
    right,
    home,
    end,
    ctrlBreak,
    ctrlD,
    ctrlZ,
    unknown,
};

struct Key {
    KeyCode code;
    char character = '\0';  ///< in code page 437, with `KeyCode::character`

    bool operator==(const Key&) const = default;
};

/// Turns the bytes that a terminal sends into keys.
struct KeyParser {
    std::string sequence;  ///< the escape sequence under way
    Utf8Decoder decoder;
    bool afterReturn = false;
};

/// The key that `byte` completes. CR, LF and CR LF are each one Enter.
std::optional<Key> parseKey(KeyParser& parser, char byte);

}  // namespace sundial
