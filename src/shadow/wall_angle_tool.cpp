/*
 * Finds a wall's angle from the measured abscissa of a gnomon's shadow, as many times as the user
 * wants for one site and date. Each round asks for a clock time, computes and lists the Sun's
 * data, asks for the abscissa and prints the angle. When no further measurement is wanted, control
 * passes to the menu.
 */
#include "shadow/wall_angle_tool.h"

#include "platform/program.h"
#include "shadow/shadow_geometry.h"
#include "shadow/solar_listing.h"
#include "shadow/tool_form.h"

namespace sundial {
namespace {

SiteForm wallAngleForm() {
    return toolForm(lightCyan,
                    {{2, 1, "Calcolo della declinazione di una parete dato uno stilo, normale alla"},
                     {3, 1, "parete, di lunghezza OB ed il valore dell'ascissa del punto d'ombra"},
                     {10, 10, "Lunghezza stilo mm..........."}},
                    /*blanksBeforeByHand=*/39, {{10, 46, &SiteData::gnomonLengthText}});
}

// Row 21 is the first one free below the listing, which fills rows 11 to 20; a refusal goes to row
// 22 and the result to row 23.
float askShadowAbscissa(Console& console) {
    setColours(console.screen, yellow, blue);
    placeCursor(console.screen, 21, 1);
    return readNumbers<1>(console, "         DISTANZA DEL PUNTO D'OMBRA DALL'ASSE Y (X) mm.= ", QuestionMark::yes,
                          toolRefusalRow)
        .front();
}

void printWallAngle(Screen& screen, double wallAngle) {
    setColours(screen, cyan, blue);
    printAt(screen, 23, 8, {"              DECLINAZIONE DEL MURO= ", wallAngle, "°"});
}

// Row 4 is free between the title and the questions, and the next round's restoreText wipes this
// question away.
bool askAnotherMeasurement(Console& console) {
    placeCursor(console.screen, 4, 1);
    return readYes(console, "              Altro rilevamento? s/n         ", QuestionMark::no, toolRefusalRow);
}

}  // namespace

void runWallAngleTool(Console& console) {
    SiteData site;
    askSiteData(console, wallAngleForm(), site);
    setColours(console.screen, brightWhite, blue);
    const SolarInstant date = askDate(console);
    convertSiteData(site);

    // Taken after the date and before the first time question, so each round starts with the site
    // and date still showing. It holds the rows alone, not the pen or the cursor.
    const std::vector<Row> siteAndDate = console.screen.rows;
    // Declared outside the loop, so one object serves all the rounds.
    QuadrantState quadrant;
    do {
        restoreText(console.screen, siteAndDate);  // nothing of the last measurement may pass for part of this one
        const SiderealTimes times = computeSiderealTime(site, atClockTime(date, askClockTime(console), site.zoneHours));
        const SunPosition sun = computeSunPosition(site.latitude, times, quadrant);
        printSolarListing(console.screen, 11, times, sun);
        const float shadowAbscissa = askShadowAbscissa(console);
        // Abscissa and gnomon length are both in millimetres; only their ratio counts.
        printWallAngle(console.screen, measuredWallAngle(shadowAbscissa, site.gnomonLength, sun.azimuth));
    } while (askAnotherMeasurement(console));
    chainToProgram(console, "menu.exe");
}

}  // namespace sundial
