/*
 * Plays the site questions of askSiteData with typed answers, and checks the conversion of the
 * entered texts into angles and time zones. The fixture's folder puts coord.dat in the current
 * directory, where a test may overwrite or delete it before it calls ask. Each ask runs one
 * dialogue, leaves the entered texts in site and returns the screens; the conversion tests need
 * neither dialogue nor file.
 */
#include <gtest/gtest.h>

#include "solar/site_dialog.h"
#include "support/script.h"

namespace sundial {
namespace {

class SiteDialog : public testing::Test {
protected:
    // The locality answers must end with an accepted site, or the wall angle 90 and the gnomon 100
    // are taken as answers about the locality.
    Playback ask(const Answers& locality) {
        return play([&](Console& console) { askSiteData(console, dialForm(), site); },
                    Answers{"1984", "Rossi, Mario"} + locality + Answers{"90", "100"});
    }

    ScratchFolder folder;
    SiteData site;
};

TEST_F(SiteDialog, FillsTheFormFromTheSampleFile) {
    const Playback run = ask({"Fir", ""});
    EXPECT_EQ(rowText(run.questions.at(3), 9), "              Localita'............    Firenze(FI) OK ?");
    EXPECT_EQ(run.questions.at(3).cursorColumn, 79);
    EXPECT_EQ(screenText(run.last), R"(

              **** Programma per MERIDIANE ORIZZONTALI E VERTICALI ****


              Anno di elaborazione ........ 1984

              Meridiana per................ Rossi, Mario

              Localita'............    Firenze (FI)

              Latitudine (gradi.primi)....   43.46

              Longitudine (gradi.primi)
              (da 0 a 360 gradi )......      11.15

              Angolazione del muro
              (es: direzione EST-OVEST= 90) 90

              LUNGhezza stilo mm........... 100
)");
    EXPECT_EQ(site.siteName, "Fir");
    EXPECT_EQ(cellAt(run.last, 2, 15).foreground, yellow);
    EXPECT_EQ(cellAt(run.last, 25, 80).background, blue);
    EXPECT_EQ(run.last.border, green);
}

TEST_F(SiteDialog, SearchesByTheBeginningOfTheName) {
    // Byte 0x8D is ì in code page 437, which the answer typed in UTF-8 has to match. Coordinates
    // are stored times 100: 4343 gives 43.43.
    writeFile("coord.dat", "Pisa,,4343,1024\r\n\"Pieve, La\",x,-3330,12345\r\nForl\x8D,,4413.5,911\r\n\r\n");
    // An empty name matches the first record, an empty confirmation accepts it, and n goes on to
    // the next match. Case and trailing blanks count, so "pisa" and "Pisa " find nothing and the
    // site is typed by hand.
    const struct {
        Answers answers;
        const char* latitude;
        const char* longitude;
    } cases[] = {
        {{"", ""}, " 43.43", " 10.24"},
        {{"Pi", "no"}, " 43.43", " 10.24"},
        {{"Pi", "N", "s"}, "-33.3", " 123.45"},
        {{"Forlì", ""}, " 44.135", " 9.11"},
        {{"Pi", "n", "n", "n", "Pisa", ""}, " 43.43", " 10.24"},
        {{"pisa", "s", "Casa", "1.5", "2"}, "1.5", "2"},
        {{"Pisa ", "", "Casa", "3", "4"}, "3", "4"},
    };
    for (const auto& [answers, latitude, longitude] : cases) {
        EXPECT_EQ(ask(answers).failure, std::nullopt);
        EXPECT_EQ(site.latitudeText, latitude);
        EXPECT_EQ(site.longitudeText, longitude);
        EXPECT_EQ(site.gnomonLengthText, "100");
    }
}

TEST_F(SiteDialog, ThePlaceForYesOrNoIsEmptyAtEveryQuestion) {
    const Playback run = ask({"Tr", "n", "N", "n", std::string(36, 'x'), "n", "Roma", ""});
    ASSERT_EQ(run.failure, std::nullopt);
    for (const Screen& screen : run.questions) EXPECT_LT(rowText(screen, 9).size(), 79U) << rowText(screen, 9);
}

TEST_F(SiteDialog, FailsOnARecordCutShortOrAMissingFile) {
    writeFile("coord.dat", "Pisa,,4343\r\n\r\n");
    EXPECT_EQ(ask({"Roma"}).failure, Failure::inputPastEnd);
    std::filesystem::remove("coord.dat");
    const Playback run = ask({"Roma"});
    EXPECT_EQ(run.failure, Failure::fileNotFound);
    // Year, client and locality are all asked before the missing file is noticed.
    EXPECT_EQ(run.questions.size(), 3U);
}

TEST(SiteConversion, TheSignBelongsToTheWholeAngle) {
    // 43.46 means 43 degrees 46 minutes: 43 + 46/60 = 43.7667. In -0.30 the degrees are 0 and
    // cannot carry the sign, yet the latitude is -0.5.
    const struct {
        const char* text;
        float degrees;
        float minutes;
        float latitude;
    } cases[] = {
        {"43.46", 43, 45.999908F, 43.766666F},
        {"-0.30", 0, 30.000002F, -0.50000006F},
        {"-45.30", -45, 29.999924F, -45.5F},
        {"43.75", 43, 75, 44.25F},
        {"", 0, 0, 0},
    };
    for (const auto& [text, degrees, minutes, latitude] : cases) {
        const SiteData site = siteOf(text, "0");
        EXPECT_EQ(site.latitudeDegrees, degrees) << text;
        EXPECT_EQ(site.latitudeMinutes, minutes) << text;
        EXPECT_EQ(site.latitude, latitude) << text;
    }
    EXPECT_EQ(failureOf([] { siteOf("1E39", "0"); }), Failure::overflow);
}

TEST(SiteConversion, TheZoneIsThatOfTheNearestMeridian) {
    const std::pair<const char*, float> zones[] = {{"11.15", 1}, {"7.29", 0},   {"7.30", 1},
                                                   {"22.30", 1}, {"22.31", 2},  {"352.40", 24},
                                                   {"-7.20", 0}, {"-7.50", -1}, {"0", 0}};
    for (const auto& [text, zone] : zones) EXPECT_EQ(siteOf("45", text).zoneHours, zone) << text;

    // The offset is the longitude minus the nearest meridian: 12 - 15 = -3. Half way, the lower
    // meridian counts, so 7.5 - 0 and -7.5 + 15 both give 7.5.
    const std::pair<Extended, float> offsets[] = {{12, -3}, {-12, 3}, {0, 0}, {7.5, 7.5F}, {-7.5, 7.5F}};
    for (const auto& [longitude, offset] : offsets) EXPECT_NEAR(computeZoneMeridianOffset(longitude), offset, 1e-6);
}

}  // namespace
}  // namespace sundial
