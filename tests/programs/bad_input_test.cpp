/*
 * Runs each listed executable with spoiled answers, with input cut short and with damaged
 * coordinates files, and checks how it ends. A test starts from the program's complete dialogue
 * and changes only the part under attack by bad data. Two of the tests share one check of the exit
 * status and the output bytes, while the one with cut input expects the interruption report. The
 * random generator has a fixed seed, so a failing run can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "support/dialogues.h"

// Whatever is typed and whatever the coordinates file holds, a program ends in its results or in the fatal report.

namespace sundial {
namespace {

using Random = std::mt19937;

Answers hostileItems() {
    return {"",
            "0",
            "-0",
            "90",
            "-90",
            "180",
            "360",
            "89.59999",
            "66.33",
            "23.26",
            "1E38",
            "-3.4E38",
            "1E39",
            "1E-45",
            "1E30",
            "1E999",
            "-1",
            "32768",
            "1582",
            ".",
            "nan",
            "inf",
            "0x10",
            "s",
            "n",
            std::string(300, '9'),
            std::string(5000, 'x'),
            "\x1B[2J\x1B]0;x\a\x1B[",
            "\x1B",
            "\xC3\xFF\x9B\t\b\x7F\x1A"};
}

/// Mostly keeps the answer's commas, so that the value gets past the question and into the formulas.
std::string spoil(const std::string& answer, Random& random) {
    static const Answers items = hostileItems();
    const std::string& item = items[random() % items.size()];
    // The same question can be drawn twice in a run and may already have been spoiled to an empty
    // text, so the remainder by zero has to be avoided here.
    const std::size_t place = answer.empty() ? 0 : random() % answer.size();
    // Without a comma the whole answer is replaced; with one, that still happens about one time in
    // five, which also tests a wrong number of parts.
    if (answer.find(',') == std::string::npos || random() % 5 == 0) return item;
    // A place before the first comma makes `rfind` return npos, and npos + 1 wraps to 0, the start
    // of the first part. For "100,80" and place 4 the comma is found at 3, so `start` is 4 and the
    // result is "100," followed by the item.
    const std::size_t start = answer.rfind(',', place) + 1;
    return answer.substr(0, start) + item + answer.substr(std::min(answer.find(',', start), answer.size()));
}

void expectSoundEnd(const std::string& program, const std::string& input) {
    const auto [status, output] = runExecutable(program, input);
    // The trace keeps only the last 2000 bytes; `min` stops the unsigned subtraction from wrapping
    // when the output is shorter.
    SCOPED_TRACE(testing::PrintToString(input) + '\n' + output.substr(output.size() - std::min(output.size(), 2000UL)));
    // The closing line of the fatal report and status 1 must come together: either one without the
    // other fails.
    EXPECT_EQ(status, output.ends_with("Premere un tasto per tornare al sistema\n") ? 1 : 0);
    // The byte is taken as unsigned, so the parts of a UTF-8 character count as 0x80 or more and
    // pass. Newline is the one control character allowed.
    EXPECT_TRUE(
        std::ranges::none_of(output, [](unsigned char byte) { return (byte < ' ' && byte != '\n') || byte == 0x7F; }));
    for (const char* word : {"nan", "inf"}) {
        // A program may echo what was typed, so these words count as a failed calculation only
        // when the input did not hold them.
        const bool wasTyped = input.find(word) != std::string::npos;
        EXPECT_TRUE(wasTyped || output.find(word) == std::string::npos) << word;
    }
}

class BadInput : public testing::TestWithParam<std::string> {
protected:
    ScratchFolder folder;
    // Must stay above `dialogue`, whose initialiser reads it: members are initialised in the order
    // of their declaration.
    const std::string program = GetParam();
    const Answers dialogue = wholeDialogues().at(program);
    Random random{1984};
};

TEST_P(BadInput, HostileAnswers) {
    // The pauses take nothing but Enter, so they are left as they are.
    std::vector<std::size_t> questions;
    for (std::size_t index = 0; index < dialogue.size(); ++index) {
        if (!dialogue[index].empty()) questions.push_back(index);
    }
    for (int run = 0; run < 120; ++run) {
        Answers answers = dialogue;
        // Spoils one to four answers: run 0 makes one pass, run 3 makes four.
        for (int count = 0; count <= run % 4; ++count) {
            std::string& answer = answers[questions[random() % questions.size()]];
            answer = spoil(answer, random);
        }
        expectSoundEnd(program, typed(answers));
    }
}

TEST_P(BadInput, InputThatStopsAtAnyQuestion) {
    // The answers are shortened before the first run, so the complete dialogue is not tried here,
    // and the last run gets no answers at all.
    for (Answers answers = dialogue; !answers.empty();) {
        answers.pop_back();
        const auto [status, output] = runExecutable(program, typed(answers));
        EXPECT_EQ(status, 1) << output;
        EXPECT_NE(output.find("*Interruzione*"), std::string::npos) << output;
    }
}

TEST_P(BadInput, HostileCoordinatesFiles) {
    std::string noise(20000, '\0');
    std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
    // 0x1A is the end-of-file mark of DOS text, and a reader that honours it would stop there and
    // leave the rest of the noise untested.
    std::erase(noise, '\x1A');
    const Answers files{"",
                        noise,
                        "Casa" + noise,
                        "\"Casa,x,4346,1115\r\n",
                        "Casa,x,4346",
                        "Casa,x,1E999,1E300\r\n",
                        "Casa,x,9000,1E-320\r\n",
                        "Casa\x1B[2J\a\x9B,\"\r\n\b\",1,1\r\n",
                        "Casa" + std::string(20000, 'a') + ",,4346,1115"};
    // Where the record is accepted, the answers that would type the site by hand are not needed.
    Answers accepting = dialogue;
    const auto search = std::ranges::find(accepting, "Casa");
    // Keeps "Casa" and the answer after it and removes the next three, so a dialogue with "Casa"
    // needs at least four answers after it.
    if (search != accepting.end()) accepting.erase(search + 2, search + 5);
    for (const std::string& contents : files) {
        writeFile("coord.dat", contents);
        expectSoundEnd(program, typed(accepting));
    }
    // Puts a directory, a pipe without a writer, an endless device and finally nothing in the
    // file's place. The removal needs `-rf` because the previous round may have left a directory.
    for (const char* command : {"mkdir coord.dat", "mkfifo coord.dat", "ln -s /dev/zero coord.dat", "true"}) {
        ASSERT_EQ(runShell(std::string("rm -rf coord.dat && ") + command).status, 0);
        expectSoundEnd(program, typed(dialogue));
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, BadInput,
                         testing::Values("zebloni", "zeblota", "farqueld", "kalderov", "kaldemis", "brundax",
                                         "plontera", "torvanek"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace sundial
