/*
 * Prints a table of the Sun and of its shadow on the wall at one fixed hour, day by day through
 * the year. The site is asked for and converted first, then the hour is read. Each month is a page
 * of up to 31 rows that ends with a pause, and the program then hands over to the menu.
 */
#include "tables/analemma_table.h"

#include "platform/program.h"
#include "solar/site_dialog.h"
#include "tables/table_step.h"

namespace sundial {
namespace {

constexpr const char* analemmaHeader = "T.L.    ALT     AZIM  ME  GG      XV#      YV#     TSG   TSL    AR     DE";
constexpr const char* analemmaRowMask = "##.# ####.##  ####.## ##  ## ######.## ######.## ###.## ###.## ###.## ###.##";

void printRow(Screen& screen, float month, float day, const TableStep& step) {
    // The mask has eleven fields, and the values must stand in their order. The right ascension is
    // divided by 15 to be in hours, like the sidereal times beside it.
    printWithMask(screen, analemmaRowMask,
                  {step.zoneTime, packSexagesimal(step.sun.altitude), packSexagesimal(step.sun.azimuth), month, day,
                   step.shadow.wallShadowX, step.shadow.wallShadowY, packSexagesimal(step.times.greenwichSiderealTime),
                   packSexagesimal(step.times.localSiderealTime), packSexagesimal(step.sun.rightAscension / 15.0L),
                   packSexagesimal(step.sun.declination)});
}

/// Every month has 31 days here: those that it lacks are the first of the next.
void printMonth(Screen& screen, const SiteData& site, float month, float analemmaHour, QuadrantState& quadrant) {
    printItems(screen, {analemmaHeader});
    printItems(screen, {});
    for (int dayNumber = 1; dayNumber <= 31; ++dayNumber) {
        const auto day = static_cast<float>(dayNumber);
        // A day for which no step comes back gets no row, so a page can be shorter than 31 rows.
        if (const auto step = computeTableStep(site, month, day, analemmaHour, quadrant)) {
            printRow(screen, month, day, *step);
        }
    }
}

}  // namespace

void runAnalemmaTable(Console& console) {
    SiteData site;
    askSiteData(console, dialForm(), site);
    convertSiteData(site);

    printItems(console.screen, {});
    printItems(console.screen, {});
    const auto [analemmaHour] = readNumbers<1>(console, "              Ora della Farqueldta T.M.G.)  ");

    // One state serves all twelve months, so it carries over from one day and one month to the
    // next.
    QuadrantState quadrant;
    for (int month = 1; month <= 12; ++month) {
        printMonth(console.screen, site, static_cast<float>(month), analemmaHour, quadrant);
        readPause(console, "premere invio per continuare", QuestionMark::yes);
    }
    // This call must not return, since the function is declared `[[noreturn]]`.
    chainToProgram(console, "menu.exe");
}

}  // namespace sundial
