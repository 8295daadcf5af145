/*
 * Checks the shadow programs from their number formats and the wall formula up to whole dialogues.
 * The dialogues are played from a list of answers, and the screen is kept at each question, so
 * index n shows the state after n answers. Text is compared row by row or as a whole, and colours
 * are checked apart from it in single cells. The refusal tests compare the screens before and
 * after a wrong answer.
 */
#include <gmock/gmock.h>

#include "shadow/shadow_geometry.h"
#include "shadow/shadow_point_tool.h"
#include "shadow/solar_listing.h"
#include "shadow/wall_angle_tool.h"
#include "support/script.h"

namespace sundial {
namespace {

TEST(Sexagesimal, CutsEachPartAndNeverLosesAMinute) {
    const std::pair<double, const char*> cases[] = {
        {6, " 6 h 0 ' 0 ''"},       {6.5, " 6 h 30 ' 0 ''"},      {-23.4393, " 23 h 26 ' 21 ''"},
        {12.2, " 12 h 11 ' 59 ''"}, {1.0 / 3, " 0 h 19 ' 59 ''"}, {23.9999999999, " 23 h 59 ' 59 ''"},
    };
    // The sign is dropped and nothing is rounded up. For -23.4393, .4393 x 60 = 26.358 gives 26,
    // and .358 x 60 = 21.48 gives 21. The number 12.2 is stored slightly below its value, so it
    // ends in 11 ' 59 '' and not in 12 ' 0 ''.
    for (const auto& [hours, text] : cases) EXPECT_EQ(hoursText(hours).text, text);
}

TEST(SolarListing, PutsTheSignBeforeTheFirstPartEvenWhenThatIsZero) {
    Screen screen;
    // The angles are in degrees and some are shown as time: 93.75 / 15 = 6.25 hours gives 6 h 15
    // '. The equation of time takes 4 minutes for each degree, so -0.0625 gives -0.25 minutes, or
    // -0 ' 15 ''. The decimal hour angle is cut too, from 70.7953 to 70.79.
    printSolarListing(
        screen, 1, {.localMeanTime = 0, .julianDay = 2445873.5, .greenwichSiderealTime = 18.25, .localSiderealTime = 6},
        {.eclipticLongitude = 91.75,
         .rightAscension = 93.75,
         .declination = -0.5,
         .hourAngle = 70.7953,
         .altitude = -12.125,
         .azimuth = 270,
         .equationOfTime = -0.0625});
    EXPECT_EQ(screenText(screen), R"(
         JD           =  2445873.5
         T.S.L.       =  6 h 0 ' 0 ''
         T.S.G.(0,0)  =  18 h 15 ' 0 ''
         EQ. TEMPO    = -0 ' 15 ''
         A.R.(0,0)    =  6 h 15 ' 0 ''
         DE           = -0 ° 30 ' 0 ''
         LONG         =  91 ° 45 ' 0 ''
         ALTEZZA      = -12 ° 7 ' 30 ''
         AZIMUT       =  270 ° 0 ' 0 ''
         ANG. ORARIO  =  4 h 43 ' 10 '' in gradi dec.: = 70.79
)");
}

TEST(WallAngle, IsRoundedDownAndInNoFixedRange) {
    // The angle is azimuth - atan(distance / gnomon) - 90, rounded down: 200 - 26.57 - 90 = 83.43
    // gives 83. The third case stays at -30 and is not brought into 0 to 360.
    EXPECT_EQ(measuredWallAngle(50, 100, 200), 83);
    EXPECT_EQ(measuredWallAngle(-30, 150, 135), 56);
    EXPECT_EQ(measuredWallAngle(0, 100, 60), -30);
    EXPECT_EQ(failureOf([] { measuredWallAngle(50, 0, 200); }), Failure::divisionByZero);
}

TEST(ShadowPointTool, ShowsBothPointsAroundTheListing) {
    const ScratchFolder folder;
    const Screen screen =
        play(runShadowPointTool, {"Firenze", "", "90", "100", "11,30,0", "22,6,1984"}).questions.back();
    // The coordinates are rounded down, also below zero. On the horizontal plane X is 100 x
    // sin(150.78 - 180) / tan(67.49) = -20.2, which is shown as -21.
    EXPECT_EQ(screenText(screen), R"(

Calcolo delle coordinate dei punti d'ombra di uno stilo OB, normale ad una
parete verticale di declinazione DEC es: (Est-Ovest =90) ed anche dello
stesso stilo normale ad un piano orizzontale.
         Ora,M,S  T.L.                       11,30,0
         Giorno,Mese,Anno                    22,6,1984
         Localita'(Iniziale Maiuscola) Firenze (FI)
         Latitudine (gradi.primi).....       43.46
         Longitudine (gradi.primi)....       11.15
         Angolazione del muro.........       90
         Lunghezza stilo mm...........       100
         JD           =  2445873.5
         T.S.L.       =  5 h 18 ' 17 ''
         T.S.G.(0,0)  =  18 h 1 ' 26 ''
         EQ. TEMPO    = -2 ' 1 ''
         A.R.(0,0)    =  6 h 5 ' 19 ''
         DE           =  23 ° 26 ' 1 ''
         LONG         =  91 ° 13 ' 10 ''
         ALTEZZA      =  67 ° 29 ' 12 ''
         AZIMUT       =  150 ° 46 ' 39 ''
         ANG. ORARIO  =  23 h 12 ' 58 '' in gradi dec.: = 348.24
     VERT. COORDINATE DEL PUNTO mm.  X=-56    Y=-277
     ORIZ. COORDINATE DEL PUNTO mm.  X=-21    Y=-37
premere un tasto per continuare?
)");
    const std::array<int, 3> colours[] = {{2, yellow, blue},      {5, brightWhite, blue}, {11, yellow, blue},
                                          {12, lightGreen, blue}, {22, red, green},       {24, lightGreen, blue}};
    for (const auto& [row, foreground, background] : colours) {
        EXPECT_EQ(cellAt(screen, row, 10).foreground, foreground) << row;
        EXPECT_EQ(cellAt(screen, row, 10).background, background) << row;
    }
}

TEST(WallAngleTool, MeasuresAgainOnTheSameDate) {
    const ScratchFolder folder;
    // "15,30" lacks the seconds and is refused, so the second measurement takes one question more
    // than the first.
    const Playback run =
        play(runWallAngleTool, {"Firenze", "", "100", "22,6,1984", "11,30,0", "-55", "s", "15,30", "15,30,0", "100"});
    // Six answers come before this screen, so it holds the complete first measurement and the
    // offer of another.
    const Screen& first = run.questions.at(6);
    EXPECT_EQ(rowText(first, 4), "              Altro rilevamento? s/n");
    EXPECT_EQ(rowText(first, 11), "         JD           =  2445873.5");
    EXPECT_EQ(rowText(first, 21), "         DISTANZA DEL PUNTO D'OMBRA DALL'ASSE Y (X) mm.= ? -55");
    EXPECT_EQ(rowText(first, 23), "                     DECLINAZIONE DEL MURO=  89 °");  // 150.78 + 28.81 - 90
    for (const auto& [row, colour] : {std::pair{2, lightCyan}, {5, brightWhite}, {21, yellow}, {23, cyan}}) {
        EXPECT_EQ(cellAt(first, row, 25).foreground, colour) << row;
    }

    // The site and the date stay, and nothing else.
    EXPECT_EQ(screenText(run.questions.at(7)), screenText(run.questions.at(4)));

    const Screen& second = run.questions.back();
    EXPECT_EQ(cellAt(second, 5, 10).foreground, cyan);
    EXPECT_EQ(rowText(second, 23), "                     DECLINAZIONE DEL MURO=  123 °");  // 258.80 - 45 - 90
}

TEST(ToolForms, ARefusedQuestionIsAskedAgainInItsOwnPlace) {
    const ScratchFolder folder;
    const std::pair<void (*)(Console&), Answers> dialogues[] = {
        {runShadowPointTool, {"Firenze", "", "90", "100", "11,30,0", "22,6,1984"}},
        {runWallAngleTool, {"Firenze", "", "100", "22,6,1984", "11,30,0", "-55", "n"}},
    };
    for (const auto& [program, answers] : dialogues) {
        // Walks back from the last question to the one just after the gnomon, so the answers must
        // contain "100" or the list would run empty.
        for (Answers accepted = answers; accepted.back() != "100"; accepted.pop_back()) {
            Answers refused = accepted;
            // Two parts suit none of these questions: time and date want three, the distance one,
            // and the repeat question a letter.
            refused.back() = "1,5";
            const Playback run = play(program, refused);
            const Screen& before = run.questions.at(refused.size() - 1);
            const Screen& again = run.questions.at(refused.size());
            SCOPED_TRACE(screenText(again));
            for (int row = 1; row <= 25; ++row) {
                // Row 22 alone may differ, by the refusal message; the refused text itself must be
                // gone from its row.
                EXPECT_EQ(rowText(again, row), row == 22 ? "Ricominciare da capo" : rowText(before, row));
            }
            EXPECT_EQ(again.cursorRow, before.cursorRow);
            EXPECT_EQ(again.cursorColumn, before.cursorColumn);
        }
    }
}

TEST(ShadowPointTool, TheClosingPauseIsAskedAgainBelowTheRefusal) {
    const ScratchFolder folder;
    // The pause takes only Enter, so the x is refused. Unlike the questions of the form, this one
    // keeps the wrong answer visible and is printed anew underneath.
    const Playback run = play(runShadowPointTool, {"Firenze", "", "90", "100", "11,30,0", "22,6,1984", "x"});
    EXPECT_THAT(screenText(run.questions.back()),
                testing::EndsWith("Y=-37\npremere un tasto per continuare? x\nRicominciare da capo\n"
                                  "premere un tasto per continuare?\n"));
}

}  // namespace
}  // namespace sundial
