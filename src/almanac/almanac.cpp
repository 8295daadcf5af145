/*
 * Runs the dialogue of the Sun and Moon almanac: it asks for a date and a site, computes, prints,
 * and repeats until the user declines. The typed texts are converted first; the Sun's results then
 * come from the site and the date, the Moon's from the sidereal time at the date's 0h. Printing
 * follows the order of the screen, since the Moon's lines start where the Sun's have left the
 * cursor.
 */
#include "almanac/almanac.h"

#include "almanac/date_text.h"
#include "almanac/moon_picture.h"
#include "almanac/results_screen.h"
#include "platform/program.h"
#include "solar/site_dialog.h"

namespace sundial {
namespace {

// The rows in `labels` and in `locality` must agree: the label on row 6 names the answer that
// `latitudeRow` places there.
SiteForm almanacForm() {
    return {
        .mode = graphics640x350,
        .labels = {{2, 8, "**** Calcolo del sorgere e tramontare del Sole e della Luna ****"},
                   {4, 8, "Data di elaborazione ....."},
                   {5, 8, "Localita'................."},
                   {6, 8, "Latitudine (gradi.primi).."},
                   {7, 8, "Longitudine (gradi.primi)."}},
        .beforeLocality = {{4, 36, &SiteData::dateText, "gg,mm,aaaa"}},
        .locality = {.row = 5,
                     .latitudeRow = 6,
                     .longitudeRow = 7,
                     .answerColumn = 36,
                     .recordColumn = 36,
                     .beforeFirstSearch = {36, 39},
                     .beforeLaterSearch = {36, 39},
                     .blanksBeforeRecord = 44,
                     .blanksBeforeByHand = 39,
                     .qualifierGap = " ",
                     .opensFileFirst = true},
        .afterLocality = {},
    };
}

bool askAnotherComputation(Console& console) {
    setColours(console.screen, brightWhite);
    return readYes(console, "       Vuoi eseguire un altro calcolo S N ", QuestionMark::yes);
}

}  // namespace

void runSunMoonAlmanac(Console& console) {
    Screen& screen = console.screen;
    // Declared outside the loop, so what one computation leaves in it reaches the next, while
    // `site` starts afresh each time.
    QuadrantState quadrant;
    do {
        SiteData site;
        askSiteData(console, almanacForm(), site);
        convertSiteData(site);
        const SolarInstant date = convertDateText(site.dateText);

        printResultsHeader(screen);
        printSunriseSunset(screen, computeSunriseSunset(site, date, quadrant));

        const SiderealTimes midnight = computeSiderealTime(site, date);
        printMoonRiseSet(screen, computeMoonRiseSet(site.latitude, computeZoneMeridianOffsetHours(site), midnight));
        const MoonPhase phase = computeMoonPhase(midnight.julianDay);
        printMoonPhase(screen, phase);
        drawMoonPhasePicture(screen, phase.moonAge);
    } while (askAnotherComputation(console));
    // This must not return, as the function is declared [[noreturn]].
    chainToProgram(console, "MENU.exe");
}

}  // namespace sundial
