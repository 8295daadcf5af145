/*
 * Runs the programs with redirected input and output, and checks their exit status, their text and
 * the files they leave. Answers go in as one block of text, so a program that asks for more than
 * it was given meets the end of its input. Some tests start one program from another or feed the
 * result of one into the next, and the last two compare the astronomy with known values. A fresh
 * scratch folder serves each test, so the files written in one do not reach another.
 */
#include <gmock/gmock.h>

#include <cstdio>

#include "platform/number_text.h"
#include "support/dialogues.h"

namespace sundial {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Pipe : public testing::Test {
    ScratchFolder folder_;
};

/// What follows the first `label` in `text`.
std::string after(const std::string& text, const std::string& label) {
    const std::size_t start = text.find(label);
    EXPECT_NE(start, std::string::npos) << label << " in\n" << text;
    // The expectation above records a failure but does not stop. Without this case npos +
    // `label.size()` would wrap to a small number and return unrelated text.
    return start == std::string::npos ? "" : text.substr(start + label.size());
}

double minutesOf(const std::string& time) {
    // Stays -1 when the text has no number, which gives -60 minutes, far from the times compared
    // here.
    int hours = -1;
    int minutes = 0;
    int seconds = 0;
    // The starred sets skip separators without storing them, so both "6:16:41" and "6 h 16 ' 41
    // ''" can be read. Either gives 6 x 60 + 16 + 41 / 60 = 376.68 minutes.
    std::sscanf(time.c_str(), "%d%*[ h:]%d%*[ ':]%d", &hours, &minutes, &seconds);
    return hours * 60 + minutes + seconds / 60.0;
}

TEST_F(Pipe, TheMenuStartsEachProgramAndAllButOneReturnToIt) {
    // The order matters: a program's place in this list, counted from 1, is the number typed at
    // the menu.
    const Answers inMenuOrder{"zebloni",  "zeblota", "farqueld", "kalderov",
                              "kaldemis", "brundax", "plontera", "torvanek"};
    for (std::size_t index = 0; index < inMenuOrder.size(); ++index) {
        const std::string& name = inMenuOrder[index];
        // The first two choices are not on the menu and have to be passed over before the real one
        // is taken.
        const Answers choice{"9", "x", std::to_string(index + 1)};
        const auto [status, output] =
            runExecutable("menu.exe", typed(choice + wholeDialogues().at(name) + Answers{"0"}));
        EXPECT_EQ(status, 0) << output;
        EXPECT_THAT(output, Not(HasSubstr("Ricominciare"))) << name;
        // "kaldemis" ends by itself and leaves the final 0 unread; the others come back to the
        // menu, which takes it.
        EXPECT_THAT(output, testing::EndsWith(name == "kaldemis" ? "Premi un tasto per uscire\n" : "finire)? 0\n"));
    }
}

TEST_F(Pipe, TheTablesAreTheSameOnTheScreenInThePlotFileAndOnThePrinter) {
    // The old contents tell replacing from appending: the printing program must leave the plot
    // file alone and add to the paper, while the screen program later starts the plot file afresh.
    writeFile("PLOTT.dat", "old");
    writeFile("LPT1.txt", "earlier\r\n");
    const Outcome printed = runExecutable("zeblota", typed(firenzeDial()));
    EXPECT_EQ(printed.status, 0);
    EXPECT_THAT(printed.output, Not(HasSubstr("ANAGRAFICA")));
    EXPECT_THAT(printed.output, Not(HasSubstr("Firenze (FI)")));
    EXPECT_EQ(readFile("PLOTT.dat"), "old");
    const std::string paper = readFile("LPT1.txt");
    EXPECT_THAT(paper, StartsWith("earlier\r\nMeridiana per Niccol\x95 - Firenze - anno 1984 \r\n\r\n****"));
    EXPECT_THAT(paper, HasSubstr("43.46\r\n\r\nMESE  12  GIORNO  22 \r\n"
                                 "T.L.   ALT     AZIM      X#         Y#          XV#         YV# \r\n"
                                 " 8.0      1.12   124.50   -387.09   -269.38    -14.37     -0.37\r\n"));

    // The sixteen empty answers serve the pauses between tables on the screen. The printing run
    // above ended with status 0 without them.
    const Outcome shown = runExecutable("zebloni", typed(firenzeDial() + Answers(16)));
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(tableRowsOf(shown.output), tableRowsOf(paper));
    const std::string plot = readFile("PLOTT.dat");
    EXPECT_THAT(plot, StartsWith("ME  DI  T.L.   ALT     AZIM      X#         Y#          XV#         YV# \r\n"
                                 "12  22   8.0      1.12   124.50  -387.09   -269.38    -14.37     -0.37\r\n"));
    EXPECT_THAT(plot, HasSubstr("\n 6  22  11.5     67.29   150.46    -2.02     -3.62     -5.59    -27.64\r\n"));
    EXPECT_THAT(linesOf(plot).back(), StartsWith(" 6  13  19.5 "));
    EXPECT_EQ(linesOf(plot).size(), tableRowsOf(paper).size());
}

TEST_F(Pipe, AFormComesOutInTheOrderOfItsQuestionsAndItsLabelsOnce) {
    // "13,0" lacks its third part and is refused, so the label is printed a second time. The input
    // then ends after "13,0,0", and the date question meets the interruption.
    const auto [status, output] = runExecutable("brundax", "Firenze\r\n\r\n90\r\n100\r\n13,0\r\n13,0,0");
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, HasSubstr(R"(
         Localita'(Iniziale Maiuscola) Firenze (FI)
         Latitudine (gradi.primi).....       43.46
         Longitudine (gradi.primi)....       11.15
         Angolazione del muro.........       90
         Lunghezza stilo mm...........       100
         Ora,M,S  T.L.                       13,0
Ricominciare da capo
         Ora,M,S  T.L.                       13,0,0
)"));
    EXPECT_THAT(output, ContainsRegex("Giorno,Mese,Anno +\n\\*Interruzione\\* nel modulo BRUNDAX  all'indirizzo "
                                      "[0-9A-F]{4}:[0-9A-F]{4}\nPremere un tasto per tornare al sistema\n$"));
}

TEST_F(Pipe, ADrawingComesOutWholeWithOneProgressLineAndItsQuestionLast) {
    // Cuts away the form up to the echoed gnomon length, so that index 0 is the first row of the
    // picture.
    const Answers lines =
        linesOf(after(runExecutable("kaldemis", "100,80\n43,46\n11,15\n100\nn\n\n").output, "..  100\n"));
    // An assertion rather than an expectation, because rows up to 25 are indexed below. Rows 0 to
    // 24 are the picture and row 25 is the question.
    ASSERT_GT(lines.size(), 26U);
    EXPECT_THAT(lines[0], ContainsRegex(":[0-9]{2}  6  2[01] "));
    EXPECT_THAT(lines[24], StartsWith("⣇⣀⣀"));
    EXPECT_EQ(lines[25], "Larghezza= cm 100 Altezza= cm 80 Stilo= mm 100   Altra simulazione?(s/n)n");
}

TEST_F(Pipe, KalderovReachesTheMenuForAWallThatFacesEastOrWest) {
    // An angle of 90 is a wall running east to west. At 0 and 180 the offset of the dial's centre,
    // gnomon x tan(90 - angle), has no finite value, yet the program must still get to its end.
    for (const char* wall : {"0", "180"}) {
        const auto [status, output] =
            runExecutable("kalderov", typed({"n", "100,80", "2026", "", "Roma", "", wall, "100", "n", "", ""}));
        EXPECT_EQ(status, 0) << output;
        EXPECT_THAT(after(output, "ANAGRAFICA"), HasSubstr(menuQuestion));
    }
}

TEST_F(Pipe, AFullDiskIsReportedAndWrittenRowsSurviveAnInterruption) {
    // Only one of the sixteen pauses is answered, so the run breaks off between tables. The rows
    // computed by then must already be in the file.
    EXPECT_EQ(runExecutable("zebloni", typed(firenzeDial() + Answers(1))).status, 1);
    EXPECT_THAT(linesOf(readFile("PLOTT.dat")).back(), StartsWith("12  22  16.0 "));

    // Writes to /dev/full fail as on a disk without space. The plot file exists from the run above
    // and has to be replaced, hence `-f`.
    ASSERT_EQ(runShell("ln -sf /dev/full PLOTT.dat && ln -s /dev/full LPT1.txt").status, 0);
    // The two programs write to different places, so the same fault is reported as a device error
    // for the plot file and as missing paper for the printer.
    for (const auto& [program, report] : {std::pair{"zebloni", "\nDifetto di periferica nel modulo ZEBLONI "},
                                          {"zeblota", "\nCarta esaurita nel modulo ZEBLOTA "}}) {
        const auto [status, output] = runExecutable(program, typed(firenzeDial() + Answers(16)));
        EXPECT_EQ(status, 1);
        EXPECT_THAT(output, HasSubstr(report));
    }
    EXPECT_EQ(runShell(programPath("menu.exe") + " >/dev/full").status, 1);
}

TEST_F(Pipe, AReportThatCannotBeWrittenStillEndsWithStatus1) {
    // The failure comes before any output, so the first write to be lost is the report's.
    ASSERT_EQ(runShell("mkdir PLOTT.dat && mkfifo unread").status, 0);
    // Output is lost in three ways: a full device, a closed descriptor and a pipe without a
    // reader. For the last, descriptor 3 opens the pipe both ways so that opening it for writing
    // does not block, and is then closed; the write must lead to status 1 and not to death by
    // SIGPIPE.
    for (const char* output : {" >/dev/full", " >&-", " 3<>unread >unread 3<&-"}) {
        const auto [status, complaints] = runShell(programPath("zebloni") + output);
        EXPECT_EQ(status, 1) << output;
        EXPECT_EQ(complaints, "") << output;
    }
}

TEST_F(Pipe, TheNextProgramIsLookedForBesideTheRunningOneAndGetsTheUnusedInput) {
    writeFile("input", typed(firenzeDial()) + "left over\n");
    // The `menu.exe` in the current folder is a decoy that would succeed: if it were started, the
    // status would be 0 and not 1.
    ASSERT_EQ(runShell("mkdir own && cp " + programPath("zeblota") + " own/ && cp /bin/true menu.exe").status, 0);
    const Outcome alone = runShell("cat input | own/zeblota");
    EXPECT_EQ(alone.status, 1);
    EXPECT_THAT(alone.output, HasSubstr("File non trovato"));

    // The script copies its input to its output, so it shows what the first program handed on. A
    // pipe cannot be rewound, so anything read ahead must not be lost. The spelling `Menu.Exe`
    // shows that the case of the name does not matter.
    const Outcome chained =
        runShell("printf '#!/bin/sh\\ncat\\n' >own/Menu.Exe && chmod +x own/Menu.Exe && cat input | own/zeblota");
    EXPECT_EQ(chained.status, 0);
    EXPECT_THAT(chained.output, testing::EndsWith("100\nleft over\n"));
}

TEST_F(Pipe, PlonteraFindsTheWallThatBrundaxWasGiven) {
    // The abscissa that one program computes for a known wall goes into the other, which has to
    // find the wall again. With a gnomon of 500 mm, an error of 1 mm near the foot is only about
    // 0.11 degrees. The two forms ask for time and date in opposite order.
    const std::pair<double, const char*> cases[] = {{90.5, "13,0,0"}, {37.5, "9,15,30"}, {140.5, "15,40,0"}};
    for (const auto& [wall, time] : cases) {
        const std::string points =
            runExecutable("brundax", typed({"Firenze", "", std::to_string(wall), "500", time, "3,11,1984", ""})).output;
        const double abscissa = textToNumber(after(points, "VERT. COORDINATE DEL PUNTO mm.  X="));
        const std::string angle =
            runExecutable("plontera", typed({"Firenze", "", "500", "3,11,1984", time, std::to_string(abscissa), "n"}))
                .output;
        EXPECT_NEAR(textToNumber(after(angle, "DECLINAZIONE DEL MURO=")), wall, 1);
    }
}

TEST_F(Pipe, TheEquationOfTimeIsTheSkys) {
    const std::string shown =
        after(runExecutable("brundax", typed({"Firenze", "", "90", "100", "13,0,0", "3,11,1984", ""})).output,
              "EQ. TEMPO    =");
    // The text reads as minutes, an apostrophe, then seconds, so the seconds are taken from after
    // the first apostrophe. Expected are 16 minutes 26 seconds, or 986 seconds, give or take 15.
    EXPECT_NEAR(textToNumber(shown) * 60 + textToNumber(after(shown, "'")), 16 * 60 + 26, 15);
}

TEST_F(Pipe, TheAlmanacIsTheSkys) {
    // Firenze in zone time, from an independent ephemeris.
    const std::array<const char*, 5> days[] = {
        {"21,03,2026", "6:16:41", "18:28:22", "7:05:11", "21:50:38"},
        {"21,06,2026", "4:33:05", "20:00:32", "11:52:52", nullptr},
        {"21,12,2026", "7:45:34", "16:40:30", "13:57:31", "4:45:30"},
    };
    for (const auto& [date, sunrise, sunset, moonrise, moonset] : days) {
        const std::string output = runExecutable("torvanek", typed({date, "Firenze", "", "n"})).output;
        EXPECT_NEAR(minutesOf(after(output, "IL SOLE   SORGE ALLE")), minutesOf(sunrise), 4) << date;
        EXPECT_NEAR(minutesOf(after(output, "IL SOLE  TRAMONTA ALLE")), minutesOf(sunset), 4) << date;
        EXPECT_NEAR(minutesOf(after(output, "LA LUNA SORGE ALLE:")), minutesOf(moonrise), 5) << date;
        // A null moonset stands for one that falls on the next day, where the program prints a
        // sentence in place of a time.
        if (moonset != nullptr) {
            EXPECT_NEAR(minutesOf(after(output, "LA LUNA TRAMONTA ALLE:")), minutesOf(moonset), 5) << date;
        } else {
            EXPECT_THAT(output, HasSubstr("LA LUNA TRAMONTA IL GIORNO DOPO"));
        }
    }
}

}  // namespace
}  // namespace sundial
