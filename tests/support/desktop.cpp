/*
 * Runs a virtual X server and drives it through shell commands. The constructor starts the server
 * and waits for its display number, which the xdotool calls then use; pixel reads the server's
 * frame buffer file directly. The destructor kills the server.
 */
#include "support/desktop.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/scratch.h"

namespace sundial {

Desktop::Desktop() : frameBuffer_(std::filesystem::absolute("Xvfb_screen0")) {
    // The server's output goes to files because runShell reads until its pipe closes, which a
    // background process holding it would prevent.
    process_ = runShell(
                   "Xvfb -displayfd 3 -screen 0 640x480x24 -fbdir . -nolisten tcp -noreset "
                   "3>display >xvfb.log 2>&1 & echo $!")
                   .output;
    EXPECT_TRUE(eventually([] { return readFile("display").ends_with('\n'); })) << readFile("xvfb.log");
    display_ = ':' + linesOf(readFile("display")).at(0);
}

Desktop::~Desktop() {
    runShell("kill " + process_);
}

bool Desktop::hasWindow(const std::string& title) const {
    return runShell("DISPLAY=" + display_ + " xdotool search --onlyvisible --name " + title).status == 0;
}

void Desktop::pressInWindow(const std::string& title, const std::string& keys) const {
    const Outcome outcome = runShell("export DISPLAY=" + display_ + "; xdotool search --onlyvisible --name " + title +
                                     " windowfocus --sync && xdotool key --delay 100 " + keys);
    EXPECT_EQ(outcome.status, 0) << outcome.output;
}

std::uint32_t Desktop::pixel(int x, int y) const {
    // The file ends with the pixels, four bytes each.
    const std::string file = readFile(frameBuffer_);
    // Counts this pixel too: 307200 for (0, 0), 1 for (639, 479).
    const std::size_t pixelsAfter = 640 * (480 - y) - x;
    std::uint32_t value = 0;
    std::memcpy(&value, &file.at(file.size() - pixelsAfter * sizeof value), sizeof value);
    return value & 0xFFFFFF;
}

}  // namespace sundial
