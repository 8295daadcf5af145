/*
 * Asks for a site, a clock time and a date, then shows the shadow points and the Sun's data before
 * chaining to the menu. The answers become an instant, the instant gives sidereal times, and these
 * give the Sun's position, from which both outputs are printed.
 */
#include "shadow/shadow_point_tool.h"

#include "platform/program.h"
#include "shadow/shadow_geometry.h"
#include "shadow/solar_listing.h"
#include "shadow/tool_form.h"

namespace sundial {
namespace {

SiteForm shadowPointForm() {
    return toolForm(yellow,
                    {{2, 1, "Calcolo delle coordinate dei punti d'ombra di uno stilo OB, normale ad una"},
                     {3, 1, "parete verticale di declinazione DEC es: (Est-Ovest =90) ed anche dello"},
                     {4, 1, "stesso stilo normale ad un piano orizzontale."},
                     {10, 10, "Angolazione del muro........."},
                     {11, 10, "Lunghezza stilo mm..........."}},
                    /*blanksBeforeByHand=*/40,
                    {{10, 46, &SiteData::wallAngleText}, {11, 46, &SiteData::gnomonLengthText}});
}

// Uses rows 22 and 23, just below the ten listing rows that start at 12.
void printPoints(Screen& screen, const ToolPoints& points) {
    setColours(screen, red, green);
    // floor goes towards minus infinity, so -12.3 shows as -13, not -12.
    printAt(screen, 22, 5,
            {" VERT. COORDINATE DEL PUNTO mm.  X=", std::floor(points.verticalPointX),
             "   Y=", std::floor(points.verticalPointY)});
    printAt(screen, 23, 5,
            {" ORIZ. COORDINATE DEL PUNTO mm.  X=", std::floor(points.horizontalPointX),
             "   Y=", std::floor(points.horizontalPointY)});
}

}  // namespace

void runShadowPointTool(Console& console) {
    SiteData site;
    askSiteData(console, shadowPointForm(), site);
    setColours(console.screen, brightWhite, blue);
    const ClockTime clock = askClockTime(console);
    const SolarInstant date = askDate(console);
    // Comes before the first use of the site's numbers: zoneHours just below, then latitude and
    // gnomonLength.
    convertSiteData(site);

    QuadrantState quadrant;
    const SiderealTimes times = computeSiderealTime(site, atClockTime(date, clock, site.zoneHours));
    const SunPosition sun = computeSunPosition(site.latitude, times, quadrant);
    printPoints(console.screen, computeToolPoints(site, sun));
    printSolarListing(console.screen, 12, times, sun);

    // The listing is printed last and leaves the cursor on row 22, where the pause would overwrite
    // the points.
    placeCursor(console.screen, 24, 1);
    readPause(console, "premere un tasto per continuare", QuestionMark::yes);
    chainToProgram(console, "menu.exe");
}

}  // namespace sundial
