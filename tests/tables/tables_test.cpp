/*
 * Checks the dial register and the analemma table by the text they put on a screen, and the
 * figures behind the register by direct calls. registerText() computes a register and prints it to
 * a fresh Screen; the analemma test plays typed answers and reads the screen of the last question.
 * Spacing is part of what is compared.
 */
#include <gmock/gmock.h>

#include "support/script.h"
#include "tables/analemma_table.h"
#include "tables/register_report.h"
#include "tables/table_step.h"

namespace sundial {
namespace {

std::string registerText(const SiteData& site, RegisterLayout layout) {
    Screen screen;
    printDialRegister([&](const Items& items) { printItems(screen, items); }, site, computeDialRegister(site), layout);
    return screenText(screen);
}

TEST(DialRegister, ReportsBothDials) {
    SiteData site = siteOf("45", "12", "60");
    site.clientName = "Rossi";
    site.siteName = "Casa";
    site.year = 1984;
    // The wall is entered as 60 and shown as 90 - 60 = 30. The vertical centre follows from it:
    // 100 * tan 30 = 57.74 and, at latitude 45, 100 / cos 30 = 115.47.
    EXPECT_EQ(registerText(site, RegisterLayout::full), R"(
Meridiana per Rossi - Casa - anno 1984

**************** ANAGRAFICA DELLE MERIDIANE ******************

  LATITUDINE                                  45
  LONGITUDINE                                 12
  LONGITUDINE RISPETTO all# FUSO                -3
  DECLINAZIONE DEL MURO (-W) (+E)              30

          **specifico per meridiana verticale**

  LUNGHEZZA STILO VERTICALE    mm              100
  LUNGHEZZA STILO ORIZZONTALE  mm              163.3
  CENTRO DELL'OROLOGIO   (X Y) mm              57.74 : 115.47
  ANGOLO STILO ORIZZONTALE                     52.24

           **specifico per meridiana orizzontale**

  LUNGHEZZA STILO VERTICALE    mm              100
  LUNGHEZZA STILO ORIZZONTALE  mm              141.4214
  CENTRO DELL'OROLOGIO   (X,Y) mm              0 : 100
  ANGOLO STILO ORIZZONTALE                    45
)");
}

TEST(DialRegister, TheHorizontalCentreIsWhereTheStyleMeetsTheGround) {
    // Latitudes are degrees and minutes: 38.07 is 38 + 7/60 = 38.1167, and 100 / tan 38.1167 =
    // 127.4584.
    EXPECT_NEAR(computeDialRegister(siteOf("38.07", "0")).horizontalDialCentreY, 127.4584, 6e-5);
    EXPECT_NEAR(computeDialRegister(siteOf("43.46", "0")).horizontalDialCentreY, 104.4006, 6e-5);
    const DialRegister south = computeDialRegister(siteOf("-33.55", "0", "90", "150"));
    EXPECT_NEAR(south.horizontalDialCentreY, -223.0834, 6e-5);
    EXPECT_EQ(south.verticalDialCentreY, -100.86F);
    EXPECT_EQ(south.verticalStyleLength, 180.76F);
    EXPECT_EQ(south.verticalStyleAngle, 33.92F);
}

TEST(DialRegister, FailsOnTheEquatorAndWithoutAGnomon) {
    EXPECT_EQ(failureOf([] { computeDialRegister(siteOf("0", "12")); }), Failure::divisionByZero);
    // With latitude and gnomon both zero, the gnomon decides which failure is reported.
    EXPECT_EQ(failureOf([] { computeDialRegister(siteOf("0", "12", "90", "0")); }), Failure::overflow);
    EXPECT_EQ(failureOf([] { computeDialRegister(siteOf("45", "12", "90", "0")); }), Failure::overflow);
}

TEST(DialRegister, TheCompactLayoutShowsWholeNumbersWhereTheyFit) {
    const Answers rows = linesOf(registerText(siteOf("43.46", "-0.07", "180", "100.5"), RegisterLayout::compact));
    ASSERT_EQ(rows.size(), 20U);
    EXPECT_EQ(rows[2], "  LATITUDINE                                   43 . 46");
    // The minutes print as a plain number, so 07 becomes 7; -7/60 gives the -.1166 below.
    EXPECT_EQ(rows[3], "  LONGITUDINE                                 -0 . 7");
    EXPECT_THAT(rows[4], testing::StartsWith("  LONGITUDINE RISPETTO AL FUSO                -.1166"));
    EXPECT_EQ(rows[9], "  LUNGHEZZA STILO VERTICALE    mm              100");
    // At a style angle of 90 the length grows without bound and its digits are rounding error, so
    // only the exponent is fixed.
    EXPECT_THAT(rows[10], testing::MatchesRegex("  LUNGHEZZA STILO ORIZZONTALE  mm +1\\.[0-9]+E\\+15"));
    EXPECT_EQ(rows[12], "  ANGOLO STILO ORIZZONTALE                     90");
}

TEST(Tables, RoundHalvesUpAndCutMinutes) {
    EXPECT_EQ(roundToHundredths(0.125), 0.13F);
    // Halves go towards plus infinity, also below zero.
    EXPECT_EQ(roundToHundredths(-0.125), -0.12F);
    // 0.999 * 60 = 59.94 is cut to 59, as rounding would give 60 minutes.
    EXPECT_DOUBLE_EQ(packSexagesimal(45.999), 45.59);
    EXPECT_DOUBLE_EQ(packSexagesimal(-12.5), -12.3);
    EXPECT_DOUBLE_EQ(packSexagesimal(0.01), 0);
}

TEST(AnalemmaTable, ListsThirtyOneDaysAMonthWhileTheSunIsUp) {
    const ScratchFolder folder;
    const Answers site{"1984", "", "Firenze", "", "90", "100"};
    // The five empty answers turn the pages from January to June.
    const Screen june = play(runAnalemmaTable, site + Answers{"10.5"} + Answers(5)).questions.back();
    EXPECT_EQ(rowText(june, 15), "11.5   67.29   150.46  6  22     -5.59    -27.64  18.01   5.18   6.05  23.26");
    EXPECT_THAT(rowText(june, 24), testing::HasSubstr("  6  31 "));

    // With no row to list, the headings and the question still appear.
    EXPECT_THAT(screenText(play(runAnalemmaTable, site + Answers{"0"}).questions.back()), testing::EndsWith(R"(100


              Ora della Farqueldta T.M.G.)  0
T.L.    ALT     AZIM  ME  GG      XV#      YV#     TSG   TSL    AR     DE

premere invio per continuare?
)"));
}

}  // namespace
}  // namespace sundial
