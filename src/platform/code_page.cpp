/*
 * Converts between UTF-8 and code page 437 by position in two tables. `toCodePage` feeds bytes to
 * `decodeUtf8` and looks up each finished character with `byteOf`; `toUtf8` goes the other way
 * through `glyphOf` and `appendUtf8`. The round trip is not exact: the picture of a byte below 32
 * does not turn back into that byte.
 */
#include "platform/code_page.h"

namespace sundial {
namespace {

constexpr std::u32string_view controlPictures = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";

constexpr std::u32string_view upperHalf =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

// The index is the byte itself or the byte minus 128, so one character too few or too many would
// shift all that follow it.
static_assert(controlPictures.size() == 32 && upperHalf.size() == 128);

/// What Italian names need and the code page lacks, and what stands in for each.
constexpr std::u32string_view lacking = U"ÀÈÌÒÙ’‘";
// Paired with `lacking` by index: È is at 1 in both, and so becomes E.
constexpr std::string_view standIns = "AEIOU''";

static_assert(lacking.size() == standIns.size());

}  // namespace

char32_t glyphOf(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < 32) return controlPictures[code];
    if (code == 127) return U'⌂';
    // Byte 0x82 is 130, which gives index 2, é.
    return code < 128 ? code : upperHalf[code - 128];
}

std::optional<char> byteOf(char32_t character) {
    // Control characters and 127 are in neither table below, so they yield nothing, and
    // `toCodePage` drops even a line feed.
    if (character >= 32 && character < 127) return static_cast<char>(character);
    if (const auto index = lacking.find(character); index != std::u32string_view::npos) return standIns[index];
    const auto index = upperHalf.find(character);
    if (index == std::u32string_view::npos) return std::nullopt;
    return static_cast<char>(128 + index);
}

std::string toCodePage(std::string_view utf8) {
    std::string text;
    Utf8Decoder decoder;
    for (const char byte : utf8) {
        const auto character = decodeUtf8(decoder, byte);
        if (const auto converted = character ? byteOf(*character) : std::nullopt) text += *converted;
    }
    return text;
}

std::string toUtf8(std::string_view text) {
    std::string utf8;
    for (const char byte : text) appendUtf8(utf8, glyphOf(byte));
    return utf8;
}

// Three bytes are enough: the code page and braille lie in the basic plane.
void appendUtf8(std::string& utf8, char32_t character) {
    if (character < 0x80) {
        utf8 += static_cast<char>(character);
        return;
    }
    // Two bytes carry 5 and 6 bits: é is 0xE9, which gives C3 and A9.
    if (character < 0x800) {
        utf8 += static_cast<char>(0xC0 | character >> 6);
    } else {
        utf8 += static_cast<char>(0xE0 | character >> 12);
        utf8 += static_cast<char>(0x80 | (character >> 6 & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (character & 0x3F));
}

std::optional<char32_t> decodeUtf8(Utf8Decoder& decoder, char byte) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < 0x80) {
        // A plain character in the middle of a sequence abandons that sequence and is itself kept.
        decoder = {};
        return code;
    }
    if (code >= 0xC0) {
        // The lead byte announces 1, 2 or 3 more bytes, and the mask below keeps its 5, 4 or 3
        // bits of the character.
        decoder.bytesMissing = 1 + static_cast<int>(code >= 0xE0) + static_cast<int>(code >= 0xF0);
        decoder.character = code & (0x3FU >> decoder.bytesMissing);
        return std::nullopt;
    }
    if (decoder.bytesMissing == 0) return std::nullopt;
    decoder.character = decoder.character << 6 | (code & 0x3FU);
    // An overlong pair such as C1 81, which would make 0x41, yields nothing.
    if (--decoder.bytesMissing > 0 || decoder.character < 0x80) return std::nullopt;
    return decoder.character;
}

}  // namespace sundial
