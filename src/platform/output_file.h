#pragma once

#include <chrono>
#include <string>

#include "platform/host/files.h"
#include "platform/item.h"

// Text files and the printer. A line is handed to the system as soon as it is written,
// so it survives whatever ends the program.

namespace sundial {

struct OutputFile {
    Descriptor descriptor;
};

struct Printer {
    Descriptor descriptor;
    std::chrono::milliseconds patience;  ///< how long it may take nothing before it has timed out
};

/// Empties or creates a file of the current directory.
OutputFile openForOutput(const std::string& fileName);

/// The printer is a file that is only ever appended to; the user may make it a link to a device.
Printer openPrinter(const std::string& fileName = "LPT1.txt");

/// One line ended by CR LF.
void writeFileLine(OutputFile& file, const Items& items);
void printerLine(Printer& printer, const Items& items);

/// Closing what is not open does nothing.
void closeFile(OutputFile& file);
void closeFile(Printer& printer);

}  // namespace sundial
