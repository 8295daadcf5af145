/*
 * Tests the almanac from its parts up to whole sessions: reading a date, sunrise and sunset, the
 * Moon's position, rise, set, phase and picture, and last the screens of a played run. The helpers
 * sunOn and moonOn chain the calculations that the tests of single results need. The session tests
 * pass typed answers to play, which keeps a Screen for each question asked, and compare its rows,
 * so they hold the layout in place as well as the numbers.
 */
#include "almanac/almanac.h"

#include <gmock/gmock.h>

#include "almanac/date_text.h"
#include "almanac/moon_picture.h"
#include "almanac/moon_position.h"
#include "almanac/results_screen.h"
#include "support/script.h"

namespace sundial {
namespace {

using testing::MatchesRegex;
using testing::StartsWith;

// Each call starts with a fresh QuadrantState, so no result depends on the date worked out before
// it. The longitude stays at 11 degrees 15 minutes.
SunriseSunset sunOn(const char* latitude, const SolarInstant& date) {
    QuadrantState quadrant;
    return computeSunriseSunset(siteOf(latitude, "11.15"), date, quadrant);
}

MoonRiseSet moonOn(const SiteData& site, const SolarInstant& date) {
    return computeMoonRiseSet(site.latitude, computeZoneMeridianOffsetHours(site), computeSiderealTime(site, date));
}

// A hyphen can separate or be a sign: in 22-12--100 the third one belongs to the year. 22121984 is
// a single run of digits, so its month comes out as 21, the two characters where DD,MM,YYYY has
// its month, and not as 12.
TEST(DateText, IsThreeRunsOfDigitsElseReadByPosition) {
    const std::pair<const char*, std::array<float, 3>> cases[] = {
        {"22,12,1984", {22, 12, 1984}}, {"5,10,2026", {5, 10, 2026}},   {" 1 , 1 , 1984 ", {1, 1, 1984}},
        {"22.12.1984", {22, 12, 1984}}, {"22-12-1984", {22, 12, 1984}}, {"22 - 12 - 1984", {22, 12, 1984}},
        {"22,12,-100", {22, 12, -100}}, {"22-12--100", {22, 12, -100}}, {"22 12 -100", {22, 12, -100}},
        {"22/12/84", {22, 12, 84}},     {"22121984", {22, 21, 1984}},   {"", {0, 0, 0}},
    };
    for (const auto& [text, expected] : cases) {
        const SolarInstant date = convertDateText(text);
        // The inner parentheses keep the commas between the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::array{date.day, date.month, date.year}), expected) << text;
    }
}

// Over three days the times run almost straight, so the third should be twice the second less the
// first. A sidereal day is nearly four minutes shorter than a solar one, so a slip of one turn
// would stand out far beyond five seconds.
TEST(Sunrise, ContinuesTheDaysBeforeWhereItsSiderealTimePasses24Hours) {
    const auto on = [](float month, float day) {
        return std::get<SunTimes>(sunOn("43.46", {2026, month, day}).outcome);
    };
    constexpr double fiveSeconds = 5.0 / 3600;
    EXPECT_NEAR(on(1, 11).sunsetTime, 2 * on(1, 10).sunsetTime - on(1, 9).sunsetTime, fiveSeconds);
    EXPECT_NEAR(on(7, 13).sunriseTime, 2 * on(7, 12).sunriseTime - on(7, 11).sunriseTime, fiveSeconds);
}

// Latitudes are degrees.minutes. In the three listed cases the Sun's centre would still set: at
// 68.58, which is 68.97 degrees, it stays up only from a declination of 21.03, more than it has on
// 23 May. Refraction and the Sun's own radius keep it in sight, and the result then carries a
// date.
TEST(Sunrise, NearThePolesGivesAMessageInPlaceOfAWrongTime) {
    const struct {
        const char* latitude;
        SolarInstant date;
        PolarSun sun;
        bool listed;
    } cases[] = {
        {"70", {2026, 6, 21}, PolarSun::neverSets, false},   {"70", {2026, 12, 21}, PolarSun::neverRises, false},
        {"-70", {2026, 6, 21}, PolarSun::neverRises, false}, {"66.15", {2026, 6, 21}, PolarSun::neverSets, true},
        {"66.33", {2026, 6, 21}, PolarSun::neverSets, true}, {"68.58", {2026, 5, 23}, PolarSun::neverSets, true},
        {"90", {2026, 6, 21}, PolarSun::neverSets, false},   {"90", {2026, 12, 21}, PolarSun::neverRises, false},
        {"-90", {2026, 6, 21}, PolarSun::neverRises, false}, {"-90", {2026, 12, 21}, PolarSun::neverSets, false},
    };
    for (const auto& [latitude, date, sun, listed] : cases) {
        const SunriseSunset result = sunOn(latitude, date);
        // An ASSERT, since std::get on the next line throws if the outcome holds times instead.
        ASSERT_TRUE(std::holds_alternative<PolarSun>(result.outcome)) << latitude;
        EXPECT_EQ(std::get<PolarSun>(result.outcome), sun) << latitude;
        EXPECT_EQ(result.date.has_value(), listed) << latitude;
    }
    // Where the correction has no value in winter, the Sun's centre is up for some ten minutes.
    EXPECT_NEAR(std::get<SunTimes>(sunOn("66.33", {2026, 12, 21}).outcome).daylightHours, 0.25, 0.1);
}

// Angles are in radians: over the half day between the cases the right ascension moves by 0.10113,
// or 5.8 degrees. Each tolerance is just over half a unit of the last digit written, so every
// digit counts.
TEST(MoonPosition, GivesRightAscensionDeclinationAndDistanceAtAnInstant) {
    const std::pair<float, MoonSample> cases[] = {{0.0F, {3.88331F, -0.190153F, 63.0863F}},
                                                  {-0.5F, {3.78218F, -0.156940F, 62.8484F}}};
    for (const auto& [days, expected] : cases) {
        const MoonSample moon = computeMoonPosition(days);
        EXPECT_NEAR(moon.moonRightAscension, expected.moonRightAscension, 6e-6);
        EXPECT_NEAR(moon.moonDeclination, expected.moonDeclination, 6e-7);
        EXPECT_NEAR(moon.moonSeriesDistance, expected.moonSeriesDistance, 6e-5);
    }
}

// The arguments are the values at the start, middle and end of an interval, and the result is the
// fraction of it at which they pass zero: -1, 1, 3 climbs by 4 in all, so 0.25. On a line the
// squared term vanishes, or rounding leaves a trace of it, and the usual root formula would divide
// by that.
TEST(Moonrise, FindsTheCrossingOfAStraightLineAsOfAParabola) {
    EXPECT_FLOAT_EQ(findCrossing(-1, 1, 3), 0.25F);
    EXPECT_NEAR(findCrossing(0.03F, -0.02F, -0.07F), 0.3, 1e-6);
    EXPECT_NEAR(findCrossing(-0.64F, -0.39F, 0.36F), 0.8, 1e-6);  // e² - 0.64
    // The other root, -0.1, lies before the interval and must not be picked.
    EXPECT_NEAR(findCrossing(-0.09F, -0.24F, 0.11F), 0.9, 1e-6);  // (e + 0.1)(e - 0.9)
}

// The second site lies further east and sees each event earlier, so the difference is positive.
TEST(Moonrise, AnHourWithItsThreeValuesOnALineAgreesWithTheSiteNextDoor) {
    const MoonRiseSet here = moonOn(siteOf("39.13", "9.07"), {2027, 5, 30});
    const MoonRiseSet nextDoor = moonOn(siteOf("39.13", "9.17"), {2027, 5, 30});
    // Checked first, because the loop indexes here.events without a bounds check.
    ASSERT_EQ(here.events.size(), 2U);
    for (const int index : {0, 1}) {  // 10' of longitude are 40 seconds
        EXPECT_NEAR((here.events[index].moonEventTime - nextDoor.events.at(index).moonEventTime) * 3600, 40, 5);
    }
}

// Minutes are cut, not rounded: 6.51 hours is 6 h 30.6 and prints 30. An hour of 24 is not turned
// back to 0. With a single event, a further line puts the missing one on the day after.
TEST(Moonrise, SaysWhatADayLacks) {
    const MoonEvent rise{true, 6.51F, 90.75F};
    const MoonEvent set{false, 24.001F, 270};
    const std::string riseLine = "       LA LUNA SORGE ALLE:      6 h 30 '        AZIMUT = 90 ° 45 '\n";
    const std::string setLine = "       LA LUNA TRAMONTA ALLE:  24 h  0 '        AZIMUT = 270 ° 0 '\n";
    const std::pair<MoonRiseSet, std::string> cases[] = {
        {{{rise, set}, false}, riseLine + setLine},
        {{{rise}, true}, riseLine + "       LA LUNA TRAMONTA IL GIORNO DOPO\n"},
        {{{set}, false}, setLine + "       LA LUNA NASCE IL GIORNO DOPO\n"},
        // The full Moon stands opposite the Sun: always up in the polar night, never in the polar day.
        {moonOn(siteOf("80", "15"), {2026, 12, 24}), "       LA LUNA E' SEMPRE PRESENTE\n"},
        {moonOn(siteOf("80", "15"), {2026, 6, 29}), "       LA LUNA NON SORGE MAI\n"},
    };
    for (const auto& [moon, text] : cases) {
        Screen screen;
        printMoonRiseSet(screen, moon);
        // screenText starts with a line break of its own.
        EXPECT_EQ(screenText(screen), '\n' + text);
    }
}

TEST(MoonPhase, EveryAgeHasAName) {
    const std::pair<float, const char*> cases[] = {
        {1, "Luna Nuova"},      {6.8F, "Luna Nuova-Primo Quarto"},
        {7.8F, "Primo Quarto"}, {14.1F, "Primo Quarto-Luna Piena."},
        {15.2F, "Luna Piena"},  {21.6F, "Luna Piena-Ultimo Quarto"},
        {23, "Ultimo Quarto"},  {28.9F, "Ultimo Quarto-Luna Nuova"},
        {29, "Luna Nuova"},
    };
    // Compares the characters; EXPECT_EQ would compare the two pointers.
    for (const auto& [age, name] : cases) EXPECT_STREQ(moonPhaseName(age), name);
}

// The share grows evenly from 0 at age 0 to 1 at 14.765 days, half a lunation, and falls back
// again, so at 7.4 days it is about a half. Whole tenths drive the loop so that no rounding error
// builds up in the age.
TEST(MoonPicture, TheLitShareFollowsTheAgeThroughALunation) {
    for (int tenths = 0; tenths <= 295; ++tenths) {
        const float age = static_cast<float>(tenths) / 10;
        Screen screen;
        setScreenMode(screen, graphics640x350);
        drawMoonPhasePicture(screen, age);
        const double lit = countPixels(screen, yellow);
        const double dark = countPixels(screen, lightMagenta);
        EXPECT_NEAR(lit / (lit + dark), 1 - std::abs(age / 14.765 - 1), 0.07) << age;
        // The disc is an ellipse with half axes of 13.5 and 10 pixels, about 424 pixels in area at
        // any age.
        EXPECT_NEAR(lit + dark, M_PI * 13.5 * 10, 20) << age;
        // Reads as an implication: between 14.2953 and 14.765 days no dark pixel may be left, and
        // from 29.0606 on no lit one.
        EXPECT_TRUE(age < 14.2953 || age > 14.765 || dark == 0) << age;
        EXPECT_TRUE(age < 29.0606 || lit == 0) << age;
    }
}

// The first four answers make one round: date, place, confirmation, and S for another. The
// remaining six begin a second round at latitude 70 in June.
TEST(Almanac, WritesTheResultsOverTheFormAndStartsAfreshOnS) {
    const ScratchFolder folder;
    const Playback run =
        play(runSunMoonAlmanac, {"1,1,2024", "Firenze", "", "S", "21,06,2026", "X", "", "Nord", "70", "20"});
    const Screen& results = run.questions.at(3);
    EXPECT_EQ(rowText(run.questions.at(2), 5), "       Localita'.................  Firenze (FI) OK ?");
    // The "aa" after the date is left from the form beneath, which the eight characters of
    // 1,1,2024 do not cover completely.
    EXPECT_THAT(screenText(results), StartsWith(R"(
 Levata - Tramonto del sole e della Luna (slm)
 Diametro angolare Sole=0.533° - Parall. orizz.=8.79''- Rifraz.=34'****

       Data di elaborazione .....  1,1,2024aa
       Localita'.................  Firenze (FI)
       Latitudine (gradi.primi)..   43.46
       Longitudine (gradi.primi).   11.15

       GIORNO GIUL. =  2460310.5
)"));
    // The patterns leave the seconds open and hold the minutes only to their tens.
    EXPECT_THAT(rowText(results, 16),
                MatchesRegex(" {7}IL SOLE   SORGE ALLE    7 h [45]. ' [0-9]+ '' +AZIMUT = 122 ° .*"));
    EXPECT_THAT(rowText(results, 17),
                MatchesRegex(" {7}IL SOLE  TRAMONTA ALLE  16 h 4. ' [0-9]+ '' +AZIMUT = 237 ° .*"));
    EXPECT_THAT(rowText(results, 18), StartsWith("       ORE DI LUCE             8 h 5"));
    EXPECT_EQ(rowText(results, 21), "       FASE LUNA (età gg. solari medi)19.84     @Luna Piena-Ultimo Quarto");
    // Accepts 405632.5 to 405633.4, that is 405633 to the nearest kilometre.
    EXPECT_THAT(rowText(results, 22), MatchesRegex(" {7}DISTANZA DALLA TERRA Km:40563(2\\.[5-9]|3\\.[0-4])."));
    EXPECT_EQ(rowText(results, 23), "       Vuoi eseguire un altro calcolo S N ?     @Quarv '84");
    const std::array<int, 3> colours[] = {{1, 2, yellow},  {9, 8, lightGreen},   {16, 8, brown},    {17, 49, brown},
                                          {19, 8, yellow}, {23, 8, brightWhite}, {23, 49, lightRed}};
    for (const auto& [row, column, colour] : colours) EXPECT_EQ(cellAt(results, row, column).foreground, colour) << row;

    const Screen& polar = run.questions.back();
    // This row held the Julian day in the first round. At latitude 70 in June the result has no
    // date, so nothing is listed here.
    EXPECT_EQ(rowText(polar, 9), "");
    EXPECT_EQ(rowText(polar, 12), "         A questa latitudine ed a questa data il sole non tramonta mai");
    EXPECT_THAT(rowText(polar, 13), StartsWith("       LA LUNA "));
}

// At 66 degrees 18 minutes the listing is printed despite the polar message, so rows 11 and 14
// must survive around the two that are replaced.
TEST(Almanac, ThePolarMessageAndTheMoonsLinesReplaceWholeRowsOfTheListing) {
    const ScratchFolder folder;
    const Screen screen = play(runSunMoonAlmanac, {"14,06,2026", "X", "", "Nord", "66.18", "11.15"}).questions.back();
    EXPECT_THAT(rowText(screen, 11), StartsWith("       T.S.G.(0,0)  = "));
    EXPECT_EQ(rowText(screen, 12), "         A questa latitudine ed a questa data il sole non tramonta mai");
    EXPECT_EQ(rowText(screen, 13), "       LA LUNA E' SEMPRE PRESENTE");
    EXPECT_THAT(rowText(screen, 14), StartsWith("       DE           = "));
}

// The Moon sets twice on this date, just after midnight and again in the 23rd hour. With two
// events the phase stands in row 21 and the question in row 23; the third moves each down by one.
TEST(Almanac, AThirdMoonEventIsNotOverwritten) {
    const ScratchFolder folder;
    const Screen screen = play(runSunMoonAlmanac, {"21,06,2026", "X", "", "Nord", "65.30", "11.15"}).questions.back();
    EXPECT_THAT(rowText(screen, 19), StartsWith("       LA LUNA TRAMONTA ALLE:   0 h"));
    EXPECT_THAT(rowText(screen, 21), StartsWith("       LA LUNA TRAMONTA ALLE:  23 h"));
    EXPECT_THAT(rowText(screen, 22), StartsWith("       FASE LUNA"));
    EXPECT_THAT(rowText(screen, 24), StartsWith("       Vuoi eseguire"));
}

}  // namespace
}  // namespace sundial
