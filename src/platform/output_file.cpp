/*
 * Turns items into lines ended by CR LF and converts a failed open, write or close into a
 * FatalError. Each line is built whole and handed over in one writeAll call, whose result then
 * passes through a check that throws unless it is done. Plain files report deviceFault alone,
 * while the printer tells lack of paper and a timeout apart.
 */
#include "platform/output_file.h"

#include "platform/fatal_error.h"

namespace sundial {
namespace {

// Bounds writes to plain files too, though only Printer carries its own patience.
constexpr std::chrono::seconds devicePatience{20};

std::string lineOf(const Items& items) {
    return joinItems(items).text + "\r\n";
}

void checkFile(WriteResult result) {
    if (result != WriteResult::done) throw FatalError(Failure::deviceFault);
}

void checkPrinter(WriteResult result) {
    if (result == WriteResult::noSpace) throw FatalError(Failure::outOfPaper);
    if (result == WriteResult::timedOut) throw FatalError(Failure::deviceTimeout);
    // The two special cases are gone by now, so what is left is done or deviceFault.
    checkFile(result);
}

}  // namespace

OutputFile openForOutput(const std::string& fileName) {
    OutputFile file{openForWriting(fileName, WriteMode::replace)};
    if (!file.descriptor.isOpen()) throw FatalError(Failure::deviceFault);
    return file;
}

Printer openPrinter(const std::string& fileName) {
    Printer printer{openForWriting(fileName, WriteMode::append), devicePatience};
    if (!printer.descriptor.isOpen()) throw FatalError(Failure::deviceUnavailable);
    return printer;
}

void writeFileLine(OutputFile& file, const Items& items) {
    checkFile(writeAll(file.descriptor.number(), lineOf(items), devicePatience));
}

void printerLine(Printer& printer, const Items& items) {
    checkPrinter(writeAll(printer.descriptor.number(), lineOf(items), printer.patience));
}

void closeFile(OutputFile& file) {
    checkFile(file.descriptor.close());
}

void closeFile(Printer& printer) {
    checkPrinter(printer.descriptor.close());
}

}  // namespace sundial
