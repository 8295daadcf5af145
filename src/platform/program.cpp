/*
 * Runs a tool's main routine on the terminal or, without one, on a plain stream, and turns a
 * FatalError into a report and a failing exit status. The console refers to the host, which
 * runProgram owns until it returns. A tool that ends by chaining never comes back to runProgram,
 * so chainToProgram finishes the screen itself.
 */
#include "platform/program.h"

#include <cstdlib>
#include <memory>

#include "platform/fatal_error.h"
#include "platform/host/files.h"
#include "platform/host/plain_stream.h"
#include "platform/host/process.h"
#include "platform/host/terminal.h"

namespace sundial {
namespace {

void reportFailure(Console& console, const FatalError& error, const char* programName) {
    Screen& screen = console.screen;
    // Column 1 means the row is still free for the report.
    if (screen.cursorColumn > 1) startNewRow(screen);
    eraseRestOfRow(screen);
    printItems(screen, {describeFailure(error, programName)});
    eraseRestOfRow(screen);
    printItems(screen, {"Premere un tasto per tornare al sistema"}, LineEnd::open);
    try {
        console.host.beginAnswer(screen);
        console.host.readKey(screen);
        console.host.endAnswer(screen, "");
        console.host.finish(screen);
    } catch (const FatalError&) {
        return;  // the output is lost, so only the exit status can tell of the failure
    }
}

}  // namespace

int runProgram(const char* programName, const std::function<void(Console&)>& mainRoutine) {
    const std::unique_ptr<Host> host = hasTerminal() ? openTerminal(programName) : openPlainStream();
    Console console{*host};
    try {
        mainRoutine(console);
        // Inside the try, so that a FatalError while finishing is reported too.
        host->finish(console.screen);
    } catch (const FatalError& error) {
        reportFailure(console, error, programName);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

void chainToProgram(Console& console, const std::string& fileName) {
    const std::string program = findFile(ownFolder(), fileName);
    // Must come before the replacement, after which no code of this program runs.
    console.host.finish(console.screen);
    replaceProcess(program);
}

}  // namespace sundial
