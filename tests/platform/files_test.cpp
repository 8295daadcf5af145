/*
 * Tests the splitting of data files into fields, the search for a file by name, and the failures
 * of files and printers. Those that touch the disk declare a ScratchFolder first and then use bare
 * file names. failureOf runs a call and gives back the Failure it ended with.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>

#include "platform/field_reader.h"
#include "platform/output_file.h"
#include "support/script.h"

namespace sundial {
namespace {

using namespace std::string_literals;

// A line feed ends a line only in a text without carriage returns: a\nb is two fields, yet ab once
// \r\n follows. The s suffix keeps what comes after \0, where a plain literal would stop.
TEST(FieldReader, SplitsAtCommasAndLineEndsOutsideQuotes) {
    const std::pair<std::string, Answers> cases[] = {
        {"a,b\r\nc\rd", {"a", "b", "c", "d"}},
        {"a\nb\n", {"a", "b"}},
        {"a\nb\r\nc\0d"s, {"ab", "cd"}},
        {" \t a b  ,c", {"a b", "c"}},
        {" \" a,\r\nb \"  ,\"c\"d", {" a,\rb ", "c", "d"}},
        {"a,,\r\n  \r\nb", {"a", "", "", "", "b"}},
        {"a\r\n\x1Az\r\n", {"a"}},
        {"a\r\n\r\n  \r\n", {"a"}},
        {"\"a,b\r\nc", {"a,b\rc"}},
        {"\r\n", {}},
    };
    for (const auto& [contents, expected] : cases) {
        FieldReader file = makeFieldReader(contents);
        Answers fields;
        while (!atEndOfFile(file)) fields.push_back(readField(file));
        EXPECT_EQ(fields, expected);
        EXPECT_EQ(failureOf([&] { readField(file); }), Failure::inputPastEnd);
    }
}

TEST(InputFile, IsFoundByItsExactNameElseInAnotherCase) {
    const ScratchFolder folder;
    writeFile("PLACES.DAT", "upper");
    EXPECT_EQ(openForInput("places.dat").text, "upper");
    writeFile("places.dat", "lower");
    EXPECT_EQ(openForInput("places.dat").text, "lower");
    EXPECT_EQ(failureOf([] { openForInput("other.dat"); }), Failure::fileNotFound);
}

TEST(Files, ADirectoryInTheirPlaceIsAFailure) {
    const ScratchFolder folder;
    std::filesystem::create_directory("taken");
    EXPECT_EQ(failureOf([] { openForInput("taken"); }), Failure::deviceFault);
    EXPECT_EQ(failureOf([] { openForOutput("taken"); }), Failure::deviceFault);
    EXPECT_EQ(failureOf([] { openPrinter("taken"); }), Failure::deviceUnavailable);
}

// A named pipe plays the printer; with no reader it cannot be opened for writing without waiting.
TEST(Printer, TimesOutWhenItTakesNothingAndIsFaultyWhenItGoesAway) {
    const ScratchFolder folder;
    ASSERT_EQ(mkfifo("device", 0600), 0);
    EXPECT_EQ(failureOf([] { openPrinter("device"); }), Failure::deviceUnavailable);

    // Holds the pipe open but never reads, so two million characters overfill its buffer and the
    // write stalls.
    Descriptor reader(open("device", O_RDONLY | O_NONBLOCK));
    Printer printer = openPrinter("device");
    printer.patience = std::chrono::milliseconds(20);
    EXPECT_EQ(failureOf([&] { printerLine(printer, {std::string(2'000'000, 'x')}); }), Failure::deviceTimeout);

    reader.close();
    // Writing to a pipe without a reader raises SIGPIPE, which would end the test program by
    // default. Ignored, it leaves an error to report.
    const auto handler = std::signal(SIGPIPE, SIG_IGN);
    EXPECT_EQ(failureOf([&] { printerLine(printer, {"x"}); }), Failure::deviceFault);
    std::signal(SIGPIPE, handler);
}

}  // namespace
}  // namespace sundial
