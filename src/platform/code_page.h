#pragma once

#include <optional>
#include <string>
#include <string_view>

// Inside the programs, on the screen and in the files, a text is a `std::string` of code page 437.
// A `const char*` is a text as the source has it, in UTF-8.

namespace sundial {

/// What a byte looks like. Never a control character: the bytes below 32 and 127 have their own pictures.
char32_t glyphOf(char byte);

/// The byte of a printable character, if the code page has it. À, È, Ì, Ò and Ù become their plain letters,
/// and a typographic apostrophe the plain one.
std::optional<char> byteOf(char32_t character);

/// Leaves out the characters that have no byte.
std::string toCodePage(std::string_view utf8);

std::string toUtf8(std::string_view text);

void appendUtf8(std::string& utf8, char32_t character);

/// Puts characters together from UTF-8 bytes that arrive one by one.
struct Utf8Decoder {
    char32_t character = 0;
    int bytesMissing = 0;
};

/// The character that `byte` completes. Malformed input yields nothing.
std::optional<char32_t> decodeUtf8(Utf8Decoder& decoder, char byte);

}  // namespace sundial
