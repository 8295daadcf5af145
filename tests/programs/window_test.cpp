/*
 * Runs programs in a terminal that has a desktop beside it, and checks that a drawing opens in a
 * window, takes its answer there and gives way to the terminal again. The form is answered in the
 * terminal and the question under the drawing in the window, so the keys must go to the right one
 * in turn. A second test names a display that does not exist and expects the plain form.
 */
#include <gmock/gmock.h>

#include "platform/palette.h"
#include "support/desktop.h"
#include "support/dialogues.h"
#include "support/tmux.h"

namespace sundial {
namespace {

bool hasLoadedSdl() {
    // Searches the libraries mapped into the running process, whose number is read from the file
    // `pid`; grep ends with 0 when it finds a match.
    return runShell("grep -q libSDL2 /proc/$(cat pid)/maps").status == 0;
}

TEST(Window, ShowsTheDrawingAndTakesTheAnswer) {
    const ScratchFolder folder;
    const Desktop desktop;
    const Tmux terminal(80, 24, desktop.display());
    terminal.start("kalderov");
    ASSERT_TRUE(terminal.shows("VIDEO COLORI"));
    // The library must not be loaded before there is something to draw; the same check after the
    // first picture expects the opposite.
    EXPECT_FALSE(hasLoadedSdl());

    // At latitude 45 a gnomon of 250 mm stands 250 mm below the centre: row 120 of a dial 100 cm wide.
    terminal.answer({"s", "100,80", "2026", "", "X", "s", "X", "45", "15", "90", "250"});
    ASSERT_TRUE(eventually([&] { return desktop.pixel(639, 479) == palette[green]; })) << terminal.screen();
    EXPECT_TRUE(hasLoadedSdl());
    EXPECT_EQ(desktop.pixel(5, 120), palette[green]);
    EXPECT_EQ(desktop.pixel(5, 119), palette[black]);
    EXPECT_EQ(desktop.pixel(320, 60), palette[magenta]);
    // Text row 23 starts at pixel 22 x 16 = 352, and the point lies 6 pixels further down.
    EXPECT_EQ(desktop.pixel(1, 22 * 16 + 6), palette[lightGrey]);  // the stem of the L in "Larghezza"

    // The x is erased again, so the answer is `s`, which asks for a new gnomon and closes the
    // window.
    desktop.pressInWindow("KALDEROV", "x BackSpace s Return");
    ASSERT_TRUE(terminal.shows("LUNGhezza stilo mm"));
    ASSERT_TRUE(eventually([&] { return !desktop.hasWindow("KALDEROV"); }));

    terminal.answer({"125"});
    // Half the gnomon halves the distance from the centre, so the foot's line moves from row 120
    // to row 60.
    ASSERT_TRUE(eventually([&] { return desktop.pixel(5, 60) == palette[green]; }));
    desktop.pressInWindow("KALDEROV", "ctrl+c");
    ASSERT_TRUE(terminal.shows("*Interruzione*"));
    EXPECT_FALSE(desktop.hasWindow("KALDEROV"));
    terminal.press("Space");
    EXPECT_TRUE(terminal.shows("status 1 restored"));
}

TEST(Window, WithoutADesktopTheTerminalServesSilently) {
    const ScratchFolder folder;
    const Tmux terminal(80, 24, "/nonexistent:0");
    terminal.start("torvanek");
    ASSERT_TRUE(terminal.shows("gg,mm,aaaa"));
    terminal.answer({"21,03,2026"});
    ASSERT_TRUE(terminal.shows("21,03,2026"));
    // The form must begin at the top of the screen, so a complaint about the display printed above
    // it would fail the match.
    EXPECT_THAT(terminal.screen(), testing::StartsWith(R"(
       **** Calcolo del sorgere e tramontare del Sole e della Luna ****

       Data di elaborazione .....  21,03,2026
       Localita'.................
       Latitudine (gradi.primi)..
       Longitudine (gradi.primi).

)"));
}

}  // namespace
}  // namespace sundial
