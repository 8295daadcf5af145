/*
 * Reads fields one after another from a text held whole in memory. `makeFieldReader` first brings
 * the line ends to a single CR and trims the end; `readField` then moves `position` past one field
 * and its separator at each call. Reading at the end throws, so `atEndOfFile` is the test to make
 * before it.
 */
#include "platform/field_reader.h"

#include <algorithm>

#include "platform/fatal_error.h"
#include "platform/host/files.h"

namespace sundial {
namespace {

constexpr char lineEnd = '\r';
constexpr char endOfFileMark = '\x1A';
constexpr std::string_view fieldEnds = ",\r";

void skipAll(FieldReader& file, std::string_view characters) {
    // A search without a match gives `npos`; the minimum keeps `position` within the text, as
    // `atEndOfFile` tests for equality with its size.
    file.position = std::min(file.text.find_first_not_of(characters, file.position), file.text.size());
}

bool skipOne(FieldReader& file, std::string_view characters) {
    if (atEndOfFile(file) || characters.find(file.text[file.position]) == std::string_view::npos) return false;
    ++file.position;
    return true;
}

std::string takeUpTo(FieldReader& file, std::string_view characters) {
    const std::size_t start = file.position;
    file.position = std::min(file.text.find_first_of(characters, start), file.text.size());
    return file.text.substr(start, file.position - start);
}

}  // namespace

FieldReader makeFieldReader(std::string_view contents) {
    std::string text(contents.substr(0, contents.find(endOfFileMark)));
    // Must come before the line feeds are erased, or the lines of a file with LF alone would run
    // together.
    if (contents.find('\r') == std::string_view::npos) std::ranges::replace(text, '\n', lineEnd);
    std::erase_if(text, [](char byte) { return byte == '\n' || byte == '\0'; });

    const std::size_t lastWritten = text.find_last_not_of(" \t\r");
    if (lastWritten == std::string::npos) return {};
    const std::size_t lastLineEnd = text.find(lineEnd, lastWritten);
    // "1,2" with three CRs keeps only the first, so the end is reached as soon as the last field
    // is read.
    if (lastLineEnd != std::string::npos) text.erase(lastLineEnd + 1);
    return {.text = text};
}

FieldReader openForInput(const std::string& fileName) {
    return makeFieldReader(readWholeFile(findFile(".", fileName)));
}

bool atEndOfFile(const FieldReader& file) {
    return file.position == file.text.size();
}

std::string readField(FieldReader& file) {
    skipAll(file, " ");
    if (atEndOfFile(file)) throw FatalError(Failure::inputPastEnd);

    std::string field;
    if (skipOne(file, "\"")) {
        // Commas and line ends inside quotes belong to the field; without a closing quote it takes
        // the rest of the file.
        field = takeUpTo(file, "\"");
        skipOne(file, "\"");
        skipAll(file, " ");
    } else {
        skipAll(file, " \t");
        field = takeUpTo(file, fieldEnds);
        // For an empty field `npos + 1` wraps to 0, and the erase does nothing.
        field.erase(field.find_last_not_of(' ') + 1);
    }
    // Only one separator goes, so "1,,2" gives an empty field between 1 and 2.
    skipOne(file, fieldEnds);
    return field;
}

}  // namespace sundial
