/*
 * Checks the dial simulations from the Sun's position, through its projection on a wall or a
 * plane, to the pixels of the finished drawing. The first tests call single functions, the
 * `Drawing` fixture draws into a bare screen, and the rest play whole dialogues and examine the
 * screens. Expected pixels are worked out from the geometry: a drawing is 640 columns wide, and
 * its vertical scale follows the width of the dial as well, not its height. Lines are looked for
 * by colour, so the colours must stay distinct.
 */
#include <gmock/gmock.h>

#include "simulation/dial_drawing.h"
#include "simulation/grid_sun.h"
#include "simulation/horizontal_simulation.h"
#include "simulation/vertical_simulation.h"
#include "support/script.h"

namespace sundial {
namespace {

using testing::HasSubstr;

TEST(GridSun, CountsJulianDaysAndPlacesTheNoonSun) {
    EXPECT_EQ(gridJulianDay(1980, 1, 0, 0), 2444238.5);
    EXPECT_EQ(gridJulianDay(1980, 2, 20, 12), 2444290.0);
    EXPECT_EQ(gridJulianDay(-4712, 1, 0, 0), -1.5);
    // Day 0 of January is 31 December, so both calls name the same date; the difference of 10 is
    // the gap between the Julian and the Gregorian calendar.
    EXPECT_EQ(gridJulianDay(1582, 12, 31, 0) - gridJulianDay(1583, 1, 0, 0), 10);  // all of 1582 is Julian

    QuadrantState quadrant;
    const HorizonPosition march = computeGridSun({1980, 45, 0}, 3, 21, 12, quadrant);
    EXPECT_NEAR(march.altitude, 45.380623, 6e-7);
    // The azimuth at clock noon shows the equation of time: in late March the Sun is still short
    // of 180 degrees, while on 22 December it is just past it.
    EXPECT_NEAR(march.azimuth, 177.459413, 6e-7);
    const HorizonPosition december = computeGridSun({1980, 45, 0}, 12, 22, 12, quadrant);
    EXPECT_NEAR(december.altitude, 21.56027, 6e-7);
    EXPECT_NEAR(december.azimuth, 180.294542, 6e-7);
}

TEST(SolarGrid, EachDateRunsAtItsOwnPaceUntilSunset) {
    SiteData site = siteOf("70", "15");
    site.year = 1980;
    // Dates are used as indices directly, so the arrays need `lastDate` + 1 places. `at` turns an
    // index outside them into a failure.
    std::array<int, lastDate + 1> steps{};
    std::array<int, lastDate + 1> points{};
    QuadrantState quadrant;
    computeSolarGrid(site, 0, projectOnPlane, quadrant, [&](const GridStep& step) {
        ++steps.at(step.dateIndex);
        // A step without a point counts as a step only. Date 1 makes a single step and yields no
        // point, while date 8 yields a point at all of its 97 steps.
        points.at(step.dateIndex) += step.point ? 1 : 0;
    });
    // At latitude 70 the Sun does not rise in late December, and does not set in June.
    const std::array<int, 3> cases[] = {{1, 1, 0}, {2, 50, 0}, {8, 97, 97}, {9, 97, 1}, {14, 14, 0}, {17, 25, 25}};
    for (const auto& [date, stepCount, pointCount] : cases) {
        EXPECT_EQ(steps[date], stepCount) << date;
        EXPECT_EQ(points[date], pointCount) << date;
    }
}

TEST(Projection, TheWallTakesASunWithin85DegreesAndThePlaneAny) {
    // Wall 60 faces azimuth 60 + 90 = 150, so the Sun is accepted between 150 - 85 = 65 and 150 +
    // 85 = 235, with both limits left out.
    const SiteData site = siteOf("45", "0", "60");
    EXPECT_FALSE(projectOnWall(site, {45, 65}));
    EXPECT_TRUE(projectOnWall(site, {45, 65.01}));
    EXPECT_FALSE(projectOnWall(site, {45, 235}));
    // Azimuth 195 is 45 degrees from the wall's normal. With a gnomon of 100 mm, x = 100 x tan(45)
    // = 100 and y = -100 x tan(45) / cos(45) = -141.42.
    const DialPoint onWall = projectOnWall(site, {45, 195}).value();
    EXPECT_NEAR(onWall.x, 100, 1e-6);
    EXPECT_NEAR(onWall.y, -141.421356, 1e-6);

    // At altitude 45 the shadow is as long as the gnomon, 100 mm, so x = 100 x sin(120) = 86.60
    // and y = 100 x cos(120) = -50.
    const DialPoint onGround = projectOnPlane(site, {45, 120}).value();
    EXPECT_NEAR(onGround.x, 86.602540, 1e-6);
    EXPECT_NEAR(onGround.y, -50, 1e-6);
}

class Drawing : public testing::Test {
protected:
    // The members are built before this body runs, so the drawing cannot take its scale from the
    // screen; the mode named here and in `drawing` has to be the same.
    Drawing() { setScreenMode(screen, graphics640x480); }

    Screen screen;
    // The width of 1000 mm sets both scales, 0.64 columns and 0.48 rows to the millimetre. The
    // last pair, 50 and 250, therefore puts the centre at column 320 + 50 x 0.64 = 352 and the
    // foot on row 250 x 0.48 = 120.
    DialDrawing drawing{
        computeDrawingScale(100, 80, graphics640x480), {green, blue, red, cyan, brown, false}, {50, 250}};
    CurveChain chain;
};

TEST_F(Drawing, MarksTheFrameTheFootAndTheCentre) {
    drawStaticMarks(screen, drawing);
    // Several marks are tested at their last pixel and at the one beyond it: the upright of the
    // foot ends at rows 117 and 122, and the mark of the centre ends at row 3.
    const std::array<int, 3> pixels[] = {
        {0, 479, green},     {639, 0, green},     {5, 120, green}, {319, 117, green}, {320, 122, green},
        {320, 116, noPixel}, {320, 123, noPixel}, {351, 0, blue},  {352, 3, blue},    {352, 4, noPixel},
    };
    for (const auto& [x, y, colour] : pixels) EXPECT_EQ(pixelAt(screen, x, y), colour) << x << ' ' << y;
}

TEST_F(Drawing, ADateCurveJoinsOnlyThePointsOfOneDateUpToJune) {
    for (const int date : {7, 8, 9}) {
        drawDateCurve(screen, drawing, chain, date, {0, -50.0 * date});
        drawDateCurve(screen, drawing, chain, date, {100, -50.0 * date});
    }
    // A line of 100 mm covers 64 columns and has 65 pixels with both ends. Dates 7 and 8 give one
    // each, and date 9 gives none. A line joining two dates would add to the count.
    EXPECT_EQ(countPixels(screen, red), 2 * 65);
}

TEST_F(Drawing, ATrimmedCurveSkipsSouthernPointsAndTheRunOutToAFarOne) {
    drawing.style.trimsDateCurves = true;
    // The point at y = 5 is passed over, so the first line runs from 0 to 100 mm and has 65
    // pixels. The stretch out to 2000 mm is left out, but that point is still remembered as the
    // start of the next line.
    for (const DialPoint point : {DialPoint{0, -10}, {200, 5}, {100, -10}, {2000, -10}}) {
        drawDateCurve(screen, drawing, chain, 2, point);
    }
    EXPECT_EQ(countPixels(screen, red), 65);
    drawDateCurve(screen, drawing, chain, 2, {400, -10});  // the way back is drawn: from x 576 to the edge
    EXPECT_EQ(countPixels(screen, red), 65 + 64);
}

constexpr int hourLineRow = 30;

/// Where an hour line of latitude 38 crosses `hourLineRow`: it makes the angle atan(sin(latitude) tan(hour angle))
/// with the meridian. The hour angle is in degrees, positive to the right.
double hourLineX(int hourAngle) {
    // Row 30 is 30 x width / 349 mm below the centre, and a millimetre is 640 / width columns, so
    // the width cancels out. At 45 degrees this gives 320 + 0.616 x 30 x 640 / 349 = 353.9.
    return 320 + std::sin(38 * M_PI / 180) * std::tan(hourAngle * M_PI / 180) * hourLineRow * 640 / 349;
}

void expectHourLine(const Screen& screen, int hourAngle) {
    const auto x = static_cast<int>(std::lround(hourLineX(hourAngle)));
    const int y = hourLineRow;
    // A column to either side is accepted as well, since the drawn line may round its pixels
    // differently from this formula.
    EXPECT_THAT((std::array{pixelAt(screen, x - 1, y), pixelAt(screen, x, y), pixelAt(screen, x + 1, y)}),
                testing::Contains(brown))
        << hourAngle;
}

TEST(HorizontalSimulation, DrawsEachHourLineFromTheDialsTrueCentre) {
    const Screen screen = play(runHorizontalSimulation, {"60,50", "38,0", "15,0", "100"}).questions.back();
    for (int hours = -4; hours <= 4; ++hours) expectHourLine(screen, 15 * hours);  // on the zone's meridian
    // Between the lines at 45 and 60 degrees, about columns 354 and 379, the row must be empty. A
    // line drawn from a wrong centre would cross this gap; three columns at each end leave room
    // for the lines themselves.
    for (auto x = static_cast<int>(hourLineX(45)) + 3; x < hourLineX(60) - 3; ++x) {
        EXPECT_EQ(pixelAt(screen, x, hourLineRow), noPixel);
    }
    // The foot is 100 / tan(38) = 128 mm from the centre, and 128 x 349 / 600 = 74.5 falls on row
    // 74.
    EXPECT_EQ(pixelAt(screen, 320, 74), brown);  // the noon line passes the gnomon's foot, 128 mm from the centre
    EXPECT_EQ(pixelAt(screen, 2, 74), green);
    EXPECT_GT(countPixels(screen, lightGreen), 0);
    EXPECT_GT(countPixels(screen, lightGrey), 0);
    EXPECT_EQ(cellAt(screen, 12, 1).background, black);
}

TEST(HorizontalSimulation, TurnsASouthernDialByHalfATurn) {
    const Screen screen = play(runHorizontalSimulation, {"60,50", "-38,0", "20,0", "100"}).questions.back();
    EXPECT_EQ(pixelAt(screen, 2, 74), green);  // the foot's line, 128 mm below the centre

    // Five degrees east of its zone's meridian the dial is not its own mirror image. East is on the right,
    // and so are the afternoon's lines.
    for (int hours = -3; hours <= 3; ++hours) expectHourLine(screen, 15 * hours + 5);

    // The seven date curves cross the meridian at gnomon x tan(latitude + declination) from the foot.
    for (const double declination : {-23.4, -20.1, -11.1, 0.4, 12.0, 20.4, 23.4}) {
        // For declination 0.4 this is 128 + 100 x tan(38.4) = 207.3 mm, which gives row 121. The
        // neighbouring rows are accepted too.
        const double belowCentre = 128 + 100 * std::tan((38 + declination) * M_PI / 180);
        const auto row = static_cast<int>(std::lround(belowCentre * 349 / 600));
        EXPECT_THAT(
            (std::array{pixelAt(screen, 317, row - 1), pixelAt(screen, 317, row), pixelAt(screen, 317, row + 1)}),
            testing::Contains(lightGreen))
            << declination;
    }
}

TEST(HorizontalSimulation, RepeatsWithANewGnomonAndSumsUpAsTyped) {
    // A capital `S` counts as yes, but "si" does not and ends the simulation. The summary then
    // carries the second gnomon, 120, beside the first dimensions and site.
    const Playback run = play(runHorizontalSimulation, {"100,80", "45,30.5", "-9,11", "100", "S", "120", "si", ""});
    EXPECT_EQ(run.failure, std::nullopt);
    EXPECT_EQ(run.questions.at(0).cursorRow, 18);
    EXPECT_EQ(rowText(run.questions.at(4), 23),
              "Larghezza= cm 100 Altezza= cm 80 Stilo= mm 100   Altra simulazione?(s/n)");
    EXPECT_EQ(screenText(run.questions.at(5)), "\nLUNGEZZA DELLO STILO VERTICALE...........(mm)..\n");
    EXPECT_EQ(screenText(run.last), R"(

==================================================================
                    I M P O R T A N T E
==================================================================

I valori che dovrai fornire al programma DURNIVE sono:


Dimensioni della Meridiana (larga-alta).. 100 , 80
Latitudine................(Gradi,Primi).. 45 , 30.5
Longitudine...............(Gradi,Primi)..-9 , 11
Lunghezza dello stilo verticale.......mm.. 120


Premi un tasto per uscire
)");
    EXPECT_EQ(cellAt(run.last, 2, 1).background, green);
    EXPECT_EQ(cellAt(run.last, 2, 80).background, black);
    // A width of 0 must fail before the gnomon is asked for, as the dialogue holds no answer for
    // it.
    EXPECT_EQ(play(runHorizontalSimulation, {"0,80", "45,0", "9,0"}).failure, Failure::divisionByZero);
}

TEST(Simulation, TheRepeatQuestionGoesUnderDimensionsThatItWouldCut) {
    const ScratchFolder folder;
    const auto ground = [](const char* size, const char* gnomon) {
        return play(runHorizontalSimulation, {size, "43,46", "11,15", gnomon}).questions.back();
    };
    const auto wall = [](const char* size, const char* gnomon) {
        return play(runVerticalSimulation, {"s", size, "2026", "", "Roma", "", "70", gnomon}).questions.back();
    };
    const std::string question = "Altra simulazione?(s/n)\n";
    // The repeat question has its own column, after 49 characters for the ground and 54 for the
    // wall. "Larghezza= cm 100.5 Altezza= cm 80.5 Stilo= mm 15" is exactly 49 long and just fits;
    // with 150 it has 50, so the question moves to the next row instead of covering the last
    // digit.
    const std::pair<Screen, std::string> cases[] = {
        {ground("100.5,80.5", "15"), "Stilo= mm 15" + question},
        {ground("100.5,80.5", "150"), "Stilo= mm 150\n" + std::string(49, ' ') + question},
        {wall("100.25,80.25", "150.5"), "Stilo= mm 150.5" + question},
        {wall("100.25,80.25", "150.25"), "Stilo= mm 150.25\n" + std::string(54, ' ') + question},
    };
    for (const auto& [screen, ending] : cases) EXPECT_THAT(screenText(screen), testing::EndsWith(ending));
}

TEST(VerticalSimulation, DrawsInEitherModeAndKeepsASiteJustWestOfGreenwich) {
    const ScratchFolder folder;
    // Only the exact answer `s` selects the tall mode; "si" is taken as a no and gives 350 rows.
    for (const auto& [answer, mode] : {std::pair{"s", graphics640x480}, {"si", graphics640x350}}) {
        const Playback run = play(runVerticalSimulation, {answer, "100,80", "2026", "", "Londra", "s", "Londra",
                                                          "51.30", "-0.07", "70", "100", "s", "150", "n"});
        // Fourteen answers make fifteen questions, the last being the pause on the summary. The
        // check comes first because the screens are picked by index below.
        ASSERT_EQ(run.questions.size(), 15U);
        EXPECT_EQ(rowText(run.questions[0], 11), "uguale al valore della larghezza della meridiana.");
        EXPECT_EQ(screenText(run.questions[12]),
                  std::string(19, '\n') + "              LUNGhezza stilo mm...........\n");

        const Screen& drawing = run.questions[13];
        EXPECT_EQ(drawing.mode, mode);
        EXPECT_EQ(rowText(drawing, 23),
                  "Larghezza= cm 100 Altezza= cm 80 Stilo= mm 150        Altra simulazione?(s/n)");
        EXPECT_THAT(rowText(drawing, 1), testing::MatchesRegex(" {59}[0-9]{2}:[0-9]{2}:[0-9]{2}  6  21"));
        // The offset is 150 x 0.364 = 54.6 mm, and 54.6 x 0.64 = 35 columns, hence 320 + 35. The
        // row is 0 and the columns are the same in both modes, so one check serves for the two.
        EXPECT_EQ(pixelAt(drawing, 355, 0), magenta);  // the centre: 150 mm x tan(20) right of the middle
        EXPECT_GT(countPixels(drawing, lightMagenta), 0);
        EXPECT_GT(countPixels(drawing, lightRed), 0);

        // Zero degrees must keep the minus sign: without it, 7 minutes west would be summed up as
        // 7 minutes east.
        EXPECT_THAT(screenText(run.questions[14]), HasSubstr(R"(
Latitudine................(Gradi,Primi).. 51 , 30
Longitudine...............(Gradi,Primi)..-0 , 7
Inclinazione del muro...........(Gradi).. 70
Lunhezza dello stilo verticale.......mm.. 150
)"));
    }
}

}  // namespace
}  // namespace sundial
