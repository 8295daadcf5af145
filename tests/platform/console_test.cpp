/*
 * Tests typed input from single keys up to checked numbers. Each test hands scripted keys to play,
 * which runs a small piece of console code and returns the screens, the last one included, and any
 * failure. Answers are compared with their echo, since both must change together.
 */
#include <gtest/gtest.h>

#include "support/script.h"

namespace sundial {
namespace {

// Both delete codes rub out a character, and keys with no meaning here, broken UTF-8 and an
// unfinished escape sequence leave no trace.
TEST(LineInput, EditsTheAnswerAndItsEchoAlike) {
    const std::pair<std::string, std::string> cases[] = {
        {" a, b", " a, b"},
        {"Forlì", "Forlì"},
        {"NICCOLÒ D’È ‘ÀÌÙÉ", "NICCOLO D'E 'AIUÉ"},
        {"abc\x7F\bd", "ad"},
        {"\x7Fx", "x"},
        {"ac\x1B[Db", "abc"},
        {"bc\x1B[Ha\x1B[Fd", "abcd"},
        {"abc\x1B[1~\x1B[3~\x1BOC\x1B[3~\x1B[4~\x1B[3~", "b"},
        {"a\x1B[A\x1B[15~\x1B[1;5C\x1BOP\x1B[[A\x1Bx\t\x01\x04€b", "ab"},
        {"a\x1B]0;title\ab\x1BPq\x1B\\c", "abc"},
        {"a\xC3 \xFF\x80z", "a z"},
        {"a\x1B[", "a"},
    };
    for (const auto& [keys, expected] : cases) {
        std::string answer;
        const Playback run = play([&](Console& console) { answer = readLine(console, ">"); }, {keys});
        EXPECT_EQ(toUtf8(answer), expected);
        EXPECT_EQ(screenText(run.last), "\n>" + expected + "\n");
        EXPECT_EQ(run.last.cursorRow, 2);
    }
}

// The limit drops 45 of the 300 characters. Home and Delete then make room for the y. From column
// 79 the 255 characters take 2 + 80 + 80 + 80 + 13 cells, so the screen scrolls four rows and the
// start moves from row 24 to 20.
TEST(LineInput, RunsOnPastColumn80AndPastTheLastRowUpTo255Characters) {
    std::string answer;
    const Playback run = play([&](Console& console) { answer = readLineAt(console, 24, 79); },
                              {std::string(300, 'x') + "\x1B[H\x1B[3~y"});
    EXPECT_EQ(answer, 'y' + std::string(254, 'x'));
    EXPECT_EQ(rowText(run.last, 20), std::string(78, ' ') + "yx");
    EXPECT_EQ(rowText(run.last, 24), std::string(13, 'x'));
    EXPECT_EQ(run.last.cursorRow, 25);
}

TEST(LineInput, AnAnswerThatFillsItsRowIsFollowedByTheNextRow) {
    EXPECT_EQ(play([](Console& console) { readLineAt(console, 9, 79); }, {"no"}).last.cursorRow, 10);
}

// An empty field counts as 0, but a line with too few or too many fields is refused. Every refusal
// costs one more question.
TEST(ReadItems, AsksAgainUntilTheLineFits) {
    std::array<float, 2> numbers{};
    const Answers refused{"", "1", "1,2,3", "1,x", "1 2,3", "nan,1", "0x10,1", "1E39,1", "1E,1", ".,1"};
    const Playback run = play([&](Console& console) { numbers = readNumbers<2>(console, "a,b", QuestionMark::yes); },
                              refused + Answers{" -1.5d1 ,"});
    EXPECT_EQ(numbers, (std::array<float, 2>{-15, 0}));
    EXPECT_EQ(run.questions.size(), refused.size() + 1);
    EXPECT_EQ(screenText(run.questions.at(2)), "\na,b?\nRicominciare da capo\na,b? 1\nRicominciare da capo\na,b?\n");
}

// The spare "1" in the first two lists must never be reached.
TEST(ReadItems, EndsAtCtrlBreakOrTheEndOfInput) {
    for (const Answers& answers : {Answers{"1\x03", "1"}, Answers{"\x04", "1"}, Answers{"x"}}) {
        EXPECT_EQ(play([](Console& console) { readPause(console, "?"); }, answers).failure, Failure::interrupted);
    }
}

}  // namespace
}  // namespace sundial
