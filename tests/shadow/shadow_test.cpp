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
    for (const auto& [hours, text] : cases) EXPECT_EQ(hoursText(hours).text, text);
}

TEST(SolarListing, PutsTheSignBeforeTheFirstPartEvenWhenThatIsZero) {
    Screen screen;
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
    EXPECT_EQ(measuredWallAngle(50, 100, 200), 83);
    EXPECT_EQ(measuredWallAngle(-30, 150, 135), 56);
    EXPECT_EQ(measuredWallAngle(0, 100, 60), -30);
    EXPECT_EQ(failureOf([] { measuredWallAngle(50, 0, 200); }), Failure::divisionByZero);
}

TEST(ShadowPointTool, ShowsBothPointsAroundTheListing) {
    const ScratchFolder folder;
    const Screen screen =
        play(runShadowPointTool, {"Firenze", "", "90", "100", "11,30,0", "22,6,1984"}).questions.back();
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

TEST(ShadowPointTool, ThePointsHaveTheirRowsToThemselvesAfterRefusedAnswers) {
    const ScratchFolder folder;
    // Each refusal moves the question two rows down: the time's reaches row 23, the date's row 22.
    const Answers time = Answers(9, "x") + Answers{"11,30,0"};
    const Answers date = Answers(8, "x") + Answers{"22,6,1984"};
    const Screen screen = play(runShadowPointTool, Answers{"Firenze", "", "90", "100"} + time + date).questions.back();
    EXPECT_EQ(rowText(screen, 22), "     VERT. COORDINATE DEL PUNTO mm.  X=-56    Y=-277");
    EXPECT_EQ(rowText(screen, 23), "     ORIZ. COORDINATE DEL PUNTO mm.  X=-21    Y=-37");
    EXPECT_EQ(cellAt(screen, 22, 1).background, blue);
    EXPECT_EQ(cellAt(screen, 23, 80).background, blue);
}

TEST(WallAngleTool, TheAngleHasItsRowToItself) {
    const ScratchFolder folder;
    const Answers afterADecimalComma{"11,30,0", "-55,5", "-55.5"};
    const Answers afterALongerAngle{"15,30,0", "100", "s", "11,30,0", "-55"};
    for (const Answers& measurements : {afterADecimalComma, afterALongerAngle}) {
        const Playback run = play(runWallAngleTool, Answers{"Firenze", "", "100", "22,6,1984"} + measurements);
        EXPECT_EQ(rowText(run.questions.back(), 23), "                     DECLINAZIONE DEL MURO=  89 °");
    }
}

TEST(WallAngleTool, MeasuresAgainOnTheSameDate) {
    const ScratchFolder folder;
    const Playback run =
        play(runWallAngleTool, {"Firenze", "", "100", "22,6,1984", "11,30,0", "-55", "s", "15,30", "15,30,0", "100"});
    const Screen& first = run.questions.at(6);
    EXPECT_EQ(rowText(first, 4), "              Altro rilevamento? s/n");
    EXPECT_EQ(rowText(first, 11), "         JD           =  2445873.5");
    EXPECT_EQ(rowText(first, 21), "         DISTANZA DEL PUNTO D'OMBRA DALL'ASSE Y (X) mm.= ? -55");
    EXPECT_EQ(rowText(first, 23), "                     DECLINAZIONE DEL MURO=  89 °");  // 150.78 + 28.81 - 90
    for (const auto& [row, colour] : {std::pair{2, lightCyan}, {5, brightWhite}, {21, yellow}, {23, cyan}}) {
        EXPECT_EQ(cellAt(first, row, 25).foreground, colour) << row;
    }

    const Screen& second = run.questions.back();
    EXPECT_EQ(cellAt(second, 5, 10).foreground, cyan);
    EXPECT_EQ(rowText(second, 6), "Ricominciare da capo");
    EXPECT_EQ(rowText(second, 23), "                     DECLINAZIONE DEL MURO=  123 °");  // 258.80 - 45 - 90
}

}  // namespace
}  // namespace sundial
