/*
 * Prints the tables from which a dial is drawn: first the register of the dial, then the Sun and
 * the shadow points through the day for a list of key dates. Both editions share one path, and
 * `LineWriter` decides whether a line goes to the screen or to the printer. The screen edition
 * also writes its rows to a plot file. The files are closed before control passes to the menu.
 */
#include "tables/construction_tables.h"

#include <array>

#include "platform/output_file.h"
#include "platform/program.h"
#include "solar/site_dialog.h"
#include "tables/register_report.h"
#include "tables/table_step.h"

namespace sundial {
namespace {

struct KeyDate {
    float keyMonth;
    float keyDay;
};

// clang-format off
/// The Sun's entry into each sign of the zodiac, then the four days on which the equation of time is 0.
constexpr std::array<KeyDate, 16> keyDates{{
    {12, 22}, {1, 20}, {2, 19}, {3, 21}, {4, 21}, {5, 21}, {6, 22}, {7, 23}, {8, 23}, {9, 23}, {10, 23}, {11, 22},
    {12, 25}, {9, 2}, {4, 16}, {6, 13},
}};
// clang-format on

constexpr const char* tableHeader = "T.L.   ALT     AZIM      X#         Y#          XV#         YV# ";
// Seven fields, in the order in which `printTable` passes its values. The plot mask puts month and
// day before them, because its rows do not stand under a date heading.
constexpr const char* screenRowMask = "##.#   ####.##  ####.##  #####.##  #####.##  #####.##  #####.##";
constexpr const char* plotHeader = "ME  DI  T.L.   ALT     AZIM      X#         Y#          XV#         YV# ";
constexpr const char* plotRowMask = "##  ##  ##.#   ####.##  ####.##  ####.##  #####.##  #####.##  #####.##";

SiteForm tablesForm(Edition edition) {
    SiteForm form = dialForm();
    if (edition == Edition::printer) {
        // From column 40 these 39 blanks end at column 78, just before the yes or no answer at
        // column 79.
        form.locality.blanksBeforeRecord = 39;
        form.locality.showsAcceptedRecord = false;
    }
    return form;
}

void printTable(const LineWriter& writeLine, std::optional<OutputFile>& plotFile, const SiteData& site, KeyDate date,
                QuadrantState& quadrant) {
    const auto [month, day] = date;
    writeLine({"MESE ", month, " GIORNO ", day});
    writeLine({tableHeader});
    if (plotFile) writeFileLine(*plotFile, {plotHeader});

    // Counting half hours in whole numbers avoids a growing error, and each half is exact in a
    // float. Both ends are included, so 49 instants from 0 to 24 are tried.
    for (int halfHours = 0; halfHours <= 48; ++halfHours) {
        const auto step = computeTableStep(site, month, day, static_cast<float>(halfHours) / 2, quadrant);
        // An instant without a step is left out of the plot file as well as of the table.
        if (!step) continue;
        const double altitude = packSexagesimal(step->sun.altitude);
        const double azimuth = packSexagesimal(step->sun.azimuth);
        const ShadowPoint& shadow = step->shadow;
        writeLine({applyMask(screenRowMask, {step->zoneTime, altitude, azimuth, shadow.shadowX, shadow.shadowY,
                                             shadow.wallShadowX, shadow.wallShadowY})});
        if (!plotFile) continue;
        writeFileLine(*plotFile, {applyMask(plotRowMask, {month, day, step->zoneTime, altitude, azimuth, shadow.shadowX,
                                                          shadow.shadowY, shadow.wallShadowX, shadow.wallShadowY})});
    }
}

}  // namespace

void runConstructionTables(Console& console, Edition edition) {
    std::optional<OutputFile> plotFile;
    // `plotFile` holds a value in the screen edition only, and `printTable` takes that as the sign
    // to write the second copy.
    if (edition == Edition::screen) plotFile.emplace(openForOutput("PLOTT.dat"));

    SiteData site;
    askSiteData(console, tablesForm(edition), site);
    convertSiteData(site);
    const DialRegister dial = computeDialRegister(site);

    std::optional<Printer> printer;
    if (edition == Edition::printer) printer.emplace(openPrinter());
    // The lambda refers to `printer` and `console` instead of copying them, so it must not be used
    // after this function's locals are gone.
    const LineWriter writeLine = [&](const Items& items) {
        printer ? printerLine(*printer, items) : printItems(console.screen, items);
    };
    printDialRegister(writeLine, site, dial, RegisterLayout::full);

    QuadrantState quadrant;
    for (const KeyDate date : keyDates) {
        // The pause comes before the table, so that the register can be read before the first date
        // follows it.
        if (edition == Edition::screen) readPause(console, "premere invio per continuare", QuestionMark::yes);
        printTable(writeLine, plotFile, site, date, quadrant);
    }

    // The closing has to happen here, because the chain to the menu does not come back.
    if (plotFile) closeFile(*plotFile);
    if (printer) closeFile(*printer);
    chainToProgram(console, "menu.exe");
}

}  // namespace sundial
