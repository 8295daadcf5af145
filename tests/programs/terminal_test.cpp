/*
 * Drives the programs key by key in a tmux terminal and checks the screen, the scrollback and the
 * state in which the terminal is left. The table tests go in a fixed order: start up to the first
 * pause, step through the tables while disturbing the terminal, then leave the last pause for the
 * menu and compare the rows with the printed ones. The display changes in its own time, so the
 * tests wait for an expected state before they send more keys.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/number_text.h"
#include "support/dialogues.h"
#include "support/tmux.h"

namespace sundial {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* pause = "premere invio per continuare?";

class Terminal : public testing::Test {
protected:
    /// ZEBLONI's tables for Firenze, as the printer gets them from ZEBLOTA.
    static Answers printedTables() {
        runExecutable("zeblota", typed(firenzeDial()));
        Answers rows = tableRowsOf(readFile("LPT1.txt"));
        // Guards the later comparison, which would also succeed between two empty lists.
        EXPECT_GT(rows.size(), 16U * 17);
        return rows;
    }

    void startTables() const {
        terminal.start("zebloni");
        ASSERT_TRUE(terminal.shows("Anno di elaborazione"));
        terminal.answer(firenzeDial());
        ASSERT_TRUE(terminal.shows(pause));
    }

    // A failed assertion in here ends only this method, not the test that called it.
    void nextTables(int count) {
        // Counts the pause lines on the screen and in the scrollback together, so a pause that was
        // lost or painted twice makes the number differ.
        const auto pausesKept = [&] {
            const Answers lines = linesOf(terminal.screenAndScrollback());
            return std::ranges::count_if(lines, [](const std::string& line) { return trimBlanks(line) == pause; });
        };
        for (int table = 0; table < count; ++table) {
            terminal.press("Enter");
            ++pausesSeen;
            // Waiting for exactly this number keeps the next Enter from being sent before the new
            // table has been drawn.
            ASSERT_TRUE(eventually([&] { return pausesKept() == pausesSeen; })) << terminal.screenAndScrollback();
        }
    }

    // Expects the program to stand at its last pause. The first pause and fifteen more make
    // sixteen, so the calls of `nextTables` in a test must add up to 15.
    void expectAllTablesAtTheMenu() const {
        terminal.press("Enter");
        ASSERT_TRUE(terminal.shows(menuQuestion));
        EXPECT_EQ(tableRowsOf(terminal.screenAndScrollback()), printedTables());
    }

    // Starts at 1 because `startTables` ends with the first pause already on the screen.
    int pausesSeen = 1;
    ScratchFolder folder;
    Tmux terminal{80, 24};
};

TEST_F(Terminal, TheFormStandsWhereItShouldAndCtrlCGivesTheTerminalBack) {
    terminal.start("zebloni");
    ASSERT_TRUE(terminal.shows("Anno di elaborazione"));
    // Left moves the cursor before the 4, so the 8 goes in between and the year becomes 1984. Up
    // and F5 must change nothing.
    terminal.press("1 9 4 Left 8 Up F5 Enter");
    terminal.answer({"Niccolò"});
    // tmux counts rows and columns from 0. The cursor gets here only after the name has been
    // taken, so the form is complete when it is read below.
    ASSERT_TRUE(eventually([&] { return terminal.query("#{cursor_y},#{cursor_x}") == "8,44"; }));
    const Answers rows = linesOf(terminal.screen());
    EXPECT_EQ(rows.at(1), "              **** Programma per MERIDIANE ORIZZONTALI E VERTICALI ****");
    EXPECT_EQ(rows.at(4), "              Anno di elaborazione ........ 1984");
    EXPECT_EQ(rows.at(6), "              Meridiana per................ Niccolò");
    EXPECT_EQ(rows.at(18), "              LUNGhezza stilo mm...........");
    // With `-e` the capture keeps the escape sequences; this one sets the background to red 0,
    // green 0, blue 170.
    EXPECT_THAT(terminal.screen("-e"), HasSubstr("48;2;0;0;170"));

    terminal.press("C-c");
    ASSERT_TRUE(terminal.shows("Premere un tasto per tornare al sistema\n"));
    terminal.press("x");
    ASSERT_TRUE(terminal.shows("status 1 restored"));
    EXPECT_THAT(terminal.screen(), HasSubstr("*Interruzione* nel modulo ZEBLONI "));
    EXPECT_EQ(terminal.query("#{cursor_flag}"), "1");
    // Captures from the row above the cursor downwards; an escape sequence there would mean that
    // the program's colours had outlived it.
    const std::string statusRow = std::to_string(std::stoi(terminal.query("#{cursor_y}")) - 1);
    EXPECT_THAT(terminal.screen("-e -S " + statusRow), testing::Not(HasSubstr("\x1B")));
}

TEST_F(Terminal, OneThatTakesNoOutputEndsTheProgramWithStatus1) {
    // Descriptor 1 is opened on the terminal for reading only, so it is still a terminal but
    // refuses to be written to.
    writeFile("mute", "exec " + programPath("menu.exe") + " 1</dev/tty\n");
    terminal.answer({"chmod +x mute; sh start ./mute"});
    EXPECT_TRUE(terminal.shows("status 1 restored"));
}

TEST_F(Terminal, EveryTableRowIsKeptOnceAndInOrder) {
    startTables();
    nextTables(15);
    expectAllTablesAtTheMenu();
    EXPECT_THAT(terminal.screenAndScrollback(), HasSubstr("Meridiana per Niccolò - Firenze - anno 1984\n"));
    terminal.answer({"0"});
    EXPECT_TRUE(terminal.shows("status 0 restored"));
}

TEST_F(Terminal, ResizingLosesNoRowAndRepeatsNone) {
    startTables();
    // Two tables at each of five sizes make ten steps, and the five at the end complete the
    // fifteen.
    for (const auto& [columns, rows] : {std::pair{120, 40}, {80, 24}, {100, 15}, {90, 26}, {80, 24}}) {
        terminal.resize(columns, rows);
        nextTables(2);
    }
    // There and back with no new rows in between; the border's coming and going shows each repaint.
    for (const auto& [columns, rows] : {std::pair{160, 50}, {80, 24}, {90, 15}, {80, 24}, {90, 15}}) {
        terminal.resize(columns, rows);
        // The sizes alternate between 80 columns and more, so the expected column changes at every
        // step. Two equal columns in a row would let the wait succeed before the repaint.
        const std::string cursorColumn = columns > 80 ? "32" : "30";
        ASSERT_TRUE(eventually([&] { return terminal.query("#{cursor_x}") == cursorColumn; }));
    }
    nextTables(5);
    expectAllTablesAtTheMenu();
}

TEST_F(Terminal, CtrlZGivesTheTerminalBackAndTheScreenReturns) {
    startTables();
    nextTables(8);
    const std::string before = terminal.screen();
    terminal.press("C-z");
    ASSERT_TRUE(terminal.shows("Stopped"));
    // The program is first resumed in the background, where the terminal is not its own, and only
    // then brought to the front. It must then restore the very screen it left.
    terminal.answer({"bg; wait; fg"});
    ASSERT_TRUE(eventually([&] { return terminal.screen() == before; })) << terminal.screen();
    nextTables(7);
    expectAllTablesAtTheMenu();
}

TEST_F(Terminal, ASignalGivesTheTerminalBack) {
    // A shell reports death by a signal as 128 plus its number: 15 for TERM gives 143, and 1 for
    // HUP gives 129.
    for (const auto& [signal, end] : {std::pair{"TERM", "status 143 restored"}, {"HUP", "status 129 restored"}}) {
        terminal.start("brundax");
        // The signal must not come before the form is up, or there would be no changed terminal to
        // give back.
        ASSERT_TRUE(eventually([&] { return terminal.query("#{cursor_y},#{cursor_x}") == "6,44"; }));
        ASSERT_EQ(runShell(std::string("kill -s ") + signal + " $(cat pid)").status, 0);
        ASSERT_TRUE(terminal.shows(end));
    }
}

TEST_F(Terminal, TheTallPictureFitsWithItsQuestion) {
    terminal.start("kalderov");
    ASSERT_TRUE(terminal.shows("VIDEO COLORI"));
    terminal.answer(Answers{"s", "100,80"} + firenzeDial());
    ASSERT_TRUE(terminal.shows("⣀⣀⣀⣸"));
    const Answers rows = linesOf(terminal.screen());
    EXPECT_THAT(rows.at(0), StartsWith("⡏⠉⠉"));
    // The picture takes all 24 rows, so the dimensions and the question are written over its row
    // 18 and the bottom edge stays visible in row 23.
    EXPECT_THAT(rows.at(18), StartsWith("Larghezza= cm 100 Altezza= cm 80 Stilo= mm 100 "));
    EXPECT_THAT(rows.at(18), HasSubstr("Altra simulazione?(s/n)"));
    EXPECT_THAT(rows.at(23), StartsWith("⣇⣀⣀"));
}

}  // namespace
}  // namespace sundial
