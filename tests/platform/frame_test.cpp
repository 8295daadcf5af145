/*
 * Tests how a Screen becomes rows of tiles for a terminal of a given size, and how those become
 * bytes to send. composeFrame does the first step and paintFrame the second, with the Canvas
 * remembering what was sent before. Terminal sizes are rows by columns, and frame positions count
 * from 0 while screen rows count from 1.
 */
#include <gmock/gmock.h>

#include "platform/graphics.h"
#include "platform/host/painter.h"
#include "support/script.h"

namespace sundial {
namespace {

using testing::HasSubstr;
using testing::Not;

Answers textsOf(const std::vector<TileRow>& rows) {
    Answers texts;
    for (const TileRow& row : rows) {
        std::string text;
        for (int column = 0; column < writtenLength(row); ++column) appendUtf8(text, row[column].glyph);
        texts.push_back(text);
    }
    return texts;
}

// At 40 by 120 the 25 text rows gain a border row above and below, which makes 27. At 24 by 80
// there is no room, and the corner shows the text's own background.
TEST(Frame, HasTheBorderOnlyWhereThereIsRoom) {
    Screen screen;
    setColours(screen, yellow, blue, green);
    clearScreen(screen);
    const Frame tight = composeFrame(screen, {24, 80}, Moment::waiting);
    EXPECT_EQ(tight.rows.size(), 24U);
    EXPECT_EQ(tight.rows[0][0].background, blue);

    const Frame roomy = composeFrame(screen, {40, 120}, Moment::waiting);
    ASSERT_EQ(roomy.rows.size(), 27U);
    EXPECT_EQ(roomy.rows[0][40].background, green);
    EXPECT_EQ(roomy.rows[26][40].background, green);
    EXPECT_EQ(roomy.rows[10].back().background, green);
    EXPECT_EQ(roomy.rows[roomy.cursorRow][roomy.cursorColumn].background, blue);
}

// The cursor stands in column 12 and must fit into 10, so the view shifts by 3 and "second" shows
// as "ond". On leaving, lines are wrapped instead of shifted, and the scrollback holds only what
// the first frame had not handed over.
TEST(Frame, KeepsTheCursorInSightAndTheScrollbackWholeInASmallTerminal) {
    Screen screen;
    printItems(screen, {"0123456789abc"});
    printItems(screen, {"second"});
    printItems(screen, {"a question? "}, LineEnd::open);
    const Frame frame = composeFrame(screen, {2, 10}, Moment::waiting);
    EXPECT_EQ(textsOf(frame.scrollback), (Answers{"0123456789", "abc"}));
    EXPECT_EQ(textsOf(frame.rows), (Answers{"ond", "uestion?"}));
    EXPECT_EQ(frame.cursorRow, 1);
    EXPECT_EQ(frame.cursorColumn, 9);

    const Frame last = composeFrame(screen, {2, 10}, Moment::leaving);
    EXPECT_EQ(textsOf(last.scrollback), Answers{"second"});
    EXPECT_EQ(textsOf(last.rows), (Answers{"a question", "?"}));
}

TEST(Frame, SqueezesThePictureAndLosesNoRowOfText) {
    Screen screen;
    setScreenMode(screen, graphics640x480);
    drawLine(screen, {639, 0}, {639, 479}, green);
    for (int row = 1; row <= 23; ++row) printAt(screen, row, 1, {std::to_string(row)});
    const Frame frame = composeFrame(screen, {24, 80}, Moment::waiting);
    ASSERT_EQ(frame.rows.size(), 24U);
    for (int row = 1; row <= 23; ++row) {
        // The blank after the number tells row 1 from row 10.
        EXPECT_THAT(textsOf(frame.rows)[row - 1], testing::StartsWith(std::to_string(row) + ' '));
    }
    EXPECT_EQ(frame.cursorRow, 23);
    // This braille sign has its whole right column raised: the line at x 639 is the last pixel
    // column of the last cell.
    EXPECT_EQ(frame.rows[23][79], (Tile{U'⢸', green, black}));
}

TEST(Painter, SendsOnlyWhatChangedInDirectColour) {
    Screen screen;
    Canvas canvas;
    beginCanvas(canvas, {24, 80});
    const auto paint = [&] { return paintFrame(canvas, composeFrame(screen, canvas.size, Moment::waiting)); };
    printItems(screen, {"old"});
    EXPECT_THAT(paint(), HasSubstr("old"));

    setColours(screen, yellow + blinking, blue);
    printItems(screen, {"new"});
    const std::string second = paint();
    // Direct yellow on blue, then 5 for blinking, right before the text.
    EXPECT_THAT(second, HasSubstr("38;2;255;255;85;48;2;0;0;170;5mnew"));
    EXPECT_THAT(second, Not(HasSubstr("old")));
}

}  // namespace
}  // namespace sundial
