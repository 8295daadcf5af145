/*
 * Assembles keys from single bytes, with all state between calls held in the KeyParser. An escape
 * byte opens a sequence, which continueSequence collects until isComplete accepts it. Other bytes
 * pass through the UTF-8 decoder to keyOf. Nothing is returned while a key is still unfinished.
 */
#include "platform/keys.h"

#include <array>
#include <string_view>
#include <utility>

namespace sundial {
namespace {

constexpr char escape = '\x1B';

/// Each after an escape byte. Terminals disagree, above all on Home and End.
constexpr std::array<std::pair<std::string_view, KeyCode>, 13> knownSequences{{
    {"[D", KeyCode::left},
    {"OD", KeyCode::left},
    {"[C", KeyCode::right},
    {"OC", KeyCode::right},
    {"[H", KeyCode::home},
    {"OH", KeyCode::home},
    {"[1~", KeyCode::home},
    {"[7~", KeyCode::home},
    {"[F", KeyCode::end},
    {"OF", KeyCode::end},
    {"[4~", KeyCode::end},
    {"[8~", KeyCode::end},
    {"[3~", KeyCode::del},
}};

/// A control string, such as a terminal's report of its title, runs to a bell or a further escape.
bool isControlString(std::string_view sequence) {
    return sequence.size() > 1 && std::string_view("]PX^_").find(sequence[1]) != std::string_view::npos;
}

bool isComplete(std::string_view body) {
    // Here bytes from space to '/' are intermediate, so "(B" ends at the B. After '[' or 'O' the
    // end is a byte from '@' to '~': "[3" goes on, "[3~" is complete.
    if (body[0] != '[' && body[0] != 'O') return body.back() >= '0' || body.back() < ' ';
    if (body == "[" || body == "O" || body == "[[") return false;  // the last: the console's function keys
    return body.back() >= '@' && body.back() <= '~';
}

std::optional<Key> continueSequence(std::string& sequence, char byte) {
    if (isControlString(sequence)) {
        if (byte == '\a') sequence.clear();
        return std::nullopt;
    }
    constexpr std::size_t longestKept = 16;
    // At the limit the newest byte replaces the last one, so the final byte of an overlong
    // sequence is still recognised.
    if (sequence.size() == longestKept) sequence.pop_back();
    sequence += byte;
    const std::string body = sequence.substr(1);
    // Checked again because the byte just added may have opened a control string, whose ']' would
    // otherwise pass for a complete sequence.
    if (isControlString(sequence) || !isComplete(body)) return std::nullopt;

    sequence.clear();
    for (const auto& [known, code] : knownSequences) {
        if (body == known) return Key{code};
    }
    return Key{KeyCode::unknown};
}

Key keyOf(char32_t character) {
    switch (character) {
        case U'\r':
        case U'\n': return {KeyCode::enter};
        case U'\b':
        case U'\x7F': return {KeyCode::backspace};
        case U'\x03': return {KeyCode::ctrlBreak};
        case U'\x04': return {KeyCode::ctrlD};
        case U'\x1A': return {KeyCode::ctrlZ};
        default: break;
    }
    const auto byte = byteOf(character);
    return byte ? Key{KeyCode::character, *byte} : Key{KeyCode::unknown};
}

}  // namespace

std::optional<Key> parseKey(KeyParser& parser, char byte) {
    // The exchange must run for every byte, so that only a line feed directly after a return is
    // dropped.
    if (std::exchange(parser.afterReturn, byte == '\r') && byte == '\n') return std::nullopt;
    if (byte == escape) {
        // This also discards any unfinished sequence.
        parser.sequence = escape;
        return std::nullopt;
    }
    // A sequence that never ends must not swallow Enter or Ctrl+C.
    if (byte == '\r' || byte == '\n' || byte == '\x03') parser.sequence.clear();
    if (!parser.sequence.empty()) return continueSequence(parser.sequence, byte);

    const auto character = decodeUtf8(parser.decoder, byte);
    if (!character) return std::nullopt;
    return keyOf(*character);
}

}  // namespace sundial
