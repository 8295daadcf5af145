/*
 * Tests the Screen that text and drawing share: wrapping, scrolling, changes of mode, the code
 * page, and lines and circles. Text rows and columns count from 1, pixels from 0 with y growing
 * downwards. Tests of drawing start from graphicsScreen and then probe single pixels or count
 * those of one colour.
 */
#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "support/script.h"

namespace sundial {
namespace {

Screen graphicsScreen(ScreenMode mode = graphics640x480) {
    Screen screen;
    setScreenMode(screen, mode);
    return screen;
}

// A number prints with a blank on each side, so 77 letters and " 12 " make 81 and the number moves
// down whole. Only an item longer than a row is split. A row filled exactly leaves no empty one
// after it.
TEST(Screen, WrapsItemsWholeAndAFullRowOnce) {
    Screen screen;
    printItems(screen, {std::string(80, 'a')});
    printItems(screen, {std::string(77, 'b'), 12.0F, "c"});
    printItems(screen, {std::string(81, 'd')});
    EXPECT_EQ(screenText(screen),
              "\n" + std::string(80, 'a') + "\n" + std::string(77, 'b') + "\n 12 c\n" + std::string(80, 'd') + "\nd\n");
}

TEST(Screen, ScrollsBelowItsLastRow) {
    Screen screen;
    for (int line = 1; line <= 26; ++line) printItems(screen, {std::to_string(line)});
    EXPECT_EQ(rowText(screen, 1), "3");
    EXPECT_EQ(rowText(screen, 24), "26");
    EXPECT_EQ(screen.cursorRow, 25);
    EXPECT_EQ(screen.scrolledOff.size(), 2U);
}

// A new Screen is in text80x25 already, so asking for that mode changes nothing.
TEST(Screen, OnlyARealChangeOfModeClearsItAndResetsTheColours) {
    Screen screen;
    setColours(screen, yellow + blinking, blue, green);
    clearScreen(screen);
    printItems(screen, {"x"});
    setScreenMode(screen, text80x25);
    EXPECT_EQ(rowText(screen, 1), "x");
    EXPECT_EQ(cellAt(screen, 1, 1).foreground, yellow);
    EXPECT_TRUE(cellAt(screen, 1, 1).blinks);
    EXPECT_EQ(cellAt(screen, 25, 80).background, blue);

    setScreenMode(screen, graphics640x480);
    printAt(screen, 2, 1, {"y"});
    EXPECT_EQ(screenText(screen), "\n\ny\n");
    EXPECT_EQ(cellAt(screen, 2, 1).foreground, lightGrey);
    EXPECT_EQ(cellAt(screen, 30, 80).background, black);
}

// The euro sign has no place in the code page and becomes a blank.
TEST(CodePage, CarriesAccentsBothWaysAndShowsNoControlCharacter) {
    EXPECT_EQ(toCodePage("È più 5° €"), "E pi\x97 5\xF8 ");
    EXPECT_EQ(toUtf8("pi\x97\x1B\r\x7F\x9B"), "più←♪⌂¢");
}

// The ends round to (10, 20) and (13, 30). The line is steeper than it is wide, so it has one
// pixel in each of its 11 rows.
TEST(DrawLine, RoundsItsEndsAndLeavesNoGap) {
    Screen screen = graphicsScreen();
    drawLine(screen, {9.6F, 20.4F}, {13.4F, 29.6F}, red);
    EXPECT_EQ(pixelAt(screen, 10, 20), red);
    EXPECT_EQ(pixelAt(screen, 13, 30), red);
    EXPECT_EQ(countPixels(screen, red), 11);
}

// The second case runs at 45 degrees from (100, 0) and crosses all 480 rows before it could reach
// the right edge.
TEST(DrawLine, ClipsCoordinatesOfAnySize) {
    const struct {
        ScreenPoint from;
        ScreenPoint to;
        int pixels;
    } cases[] = {
        {{-3e38F, 7}, {3e38F, 7}, 640}, {{3e38F, 3e38F}, {100, 0}, 480}, {{5, -1e20F}, {5, 9}, 10},
        {{-1e9F, -5}, {1e9F, -5}, 0},   {{700, 0}, {1e30F, 400}, 0},     {{-9, 3}, {-1, 3}, 0},
        {{639, 479}, {639, 479}, 1},
    };
    for (const auto& [from, to, pixels] : cases) {
        Screen screen = graphicsScreen();
        drawLine(screen, from, to, red);
        EXPECT_EQ(countPixels(screen, red), pixels) << from.x << ' ' << from.y;
    }
}

// The pixels of 640 by 350 on a 4:3 screen are taller than wide: 100 × 350/640 × 4/3 is 72.9, so
// the top lies 73 rows up.
TEST(DrawCircle, IsFlattenedOnThe350LineScreen) {
    Screen screen = graphicsScreen(graphics640x350);
    drawCircle(screen, {300, 150}, 100, red);
    EXPECT_EQ(pixelAt(screen, 400, 150), red);
    EXPECT_EQ(pixelAt(screen, 300, 150 - 73), red);
    EXPECT_EQ(pixelAt(screen, 300, 150 - 74), noPixel);
}

// The minus only asks for the radius; the angle itself counts as 4.712389, three quarters of a
// turn. Hence the pixel at 225, on the way down from the centre, is set, and the one at 175 is
// not.
TEST(DrawCircle, AnArcRunsAnticlockwiseWithARadiusAtANegativeAngle) {
    Screen screen = graphicsScreen();
    drawCircle(screen, {300, 200}, 50, red, Arc{-4.712389F, 1.570796F});  // from the bottom, by the right, to the top
    EXPECT_EQ(pixelAt(screen, 350, 200), red);
    EXPECT_EQ(pixelAt(screen, 250, 200), noPixel);
    EXPECT_EQ(pixelAt(screen, 300, 225), red);
    EXPECT_EQ(pixelAt(screen, 300, 175), noPixel);
}

}  // namespace
}  // namespace sundial
