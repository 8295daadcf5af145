#pragma once

#include <string>
#include <string_view>

namespace sundial {

/// A text file being read field by field. Fields end at a comma or a line end, and may stand in quotes.
struct FieldReader {
    std::string text;  ///< with CR for every line end, and no blank lines at the end
    std::size_t position = 0;
};

/// A line ends with CR LF or CR; only in a file without any CR does LF end it. Ctrl+Z ends the file.
FieldReader makeFieldReader(std::string_view contents);

/// Reads a file of the current directory, whatever the case of its name.
FieldReader openForInput(const std::string& fileName);

bool atEndOfFile(const FieldReader& file);

std::string readField(FieldReader& file);

}  // namespace sundial
