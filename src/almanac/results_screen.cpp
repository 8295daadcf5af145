/*
 * Writes the almanac's results over the form that is still on the screen. The Sun's lines go to
 * fixed rows, and the Moon's follow from wherever the cursor then stands, so the routines depend
 * on being called in the order header, Sun, Moon, phase. Because older text may lie underneath,
 * some rows are erased before they are written. Colours also carry over from one routine to the
 * next.
 */
#include "almanac/results_screen.h"

#include <algorithm>

#include "shadow/solar_listing.h"

namespace sundial {
namespace {

void printSunTimes(Screen& screen, const SunTimes& times) {
    setColours(screen, brown);
    printAt(screen, 16, 8, {"IL SOLE   SORGE ALLE   ", hoursText(times.sunriseTime)});
    printAt(screen, 17, 8, {"IL SOLE  TRAMONTA ALLE ", hoursText(times.sunsetTime)});
    printAt(screen, 18, 8, {"ORE DI LUCE            ", hoursText(times.daylightHours)});
}

void reportPolarSun(Screen& screen, PolarSun sun) {
    setColours(screen, lightCyan);
    eraseRow(screen, 12);  // the date's listing may stand here
    printAt(screen, 12, 10,
            {sun == PolarSun::neverSets ? "A questa latitudine ed a questa data il sole non tramonta mai"
                                        : "A questa latitudine ed a questa data il sole non sorge mai"});
}

// Minutes are cut, not rounded: 5.51 gives 0.51 * 60 = 30.6 and so 30. Moon times already hold an
// extra half minute, which makes the cut round them; the azimuth has none.
float wholeMinutesOf(float value) {
    return toSingle(wholePart(fractionOf(value) * 60));
}

/// After the polar message the Moon's lines fall on rows of the Sun's listing.
void printOnCleanRow(Screen& screen, const char* text, LineEnd end = LineEnd::newRow) {
    eraseRestOfRow(screen);
    printItems(screen, {text}, end);
}

void printMoonEvent(Screen& screen, const MoonEvent& event) {
    // `LineEnd::open` keeps the cursor on the row, so that the three calls build one line.
    printOnCleanRow(screen,
                    event.rises ? "       LA LUNA SORGE ALLE:     " : "       LA LUNA TRAMONTA ALLE:  ", LineEnd::open);
    // An event in the last half minute of the day passes 24 with that addition and shows as 24 h
    // 0.
    printWithMask(screen, "## h ## '", {std::floor(event.moonEventTime), wholeMinutesOf(event.moonEventTime)},
                  LineEnd::open);
    printItems(screen,
               {"        AZIMUT =", std::floor(event.moonAzimuth), "°", wholeMinutesOf(event.moonAzimuth), "'"});
}

void reportMoonWithoutEvent(Screen& screen, const MoonRiseSet& moon) {
    const auto rises = [](const MoonEvent& event) { return event.rises; };
    // The empty list must be tested first, since none_of and all_of both hold for it. A day with a
    // rise and a set needs no message and falls through.
    if (moon.events.empty()) {
        printOnCleanRow(screen,
                        moon.upAtEndOfDay ? "       LA LUNA E' SEMPRE PRESENTE" : "       LA LUNA NON SORGE MAI");
    } else if (std::ranges::none_of(moon.events, rises)) {
        printOnCleanRow(screen, "       LA LUNA NASCE IL GIORNO DOPO");
    } else if (std::ranges::all_of(moon.events, rises)) {
        printOnCleanRow(screen, "       LA LUNA TRAMONTA IL GIORNO DOPO");
    }
}

}  // namespace

void printResultsHeader(Screen& screen) {
    setColours(screen, yellow);
    printAt(screen, 1, 1, {" Levata - Tramonto del sole e della Luna (slm)"});
    printAt(screen, 2, 1, {" Diametro angolare Sole=0.533° - Parall. orizz.=8.79''- Rifraz.=34'"});
    setColours(screen, lightRed);
    printAt(screen, 23, 48, {" @Quarv '84 "});
}

void printSunriseSunset(Screen& screen, const SunriseSunset& sun) {
    // `date` can be present beside a polar outcome, when the Sun rises and sets on the date but
    // not on the next day; the polar message then replaces row 12 of this listing.
    if (sun.date) printAlmanacSunListing(screen, sun.date->times, sun.date->sun, sun.date->sunriseAzimuth);
    if (const auto* times = std::get_if<SunTimes>(&sun.outcome)) {
        printSunTimes(screen, *times);
    } else {
        reportPolarSun(screen, std::get<PolarSun>(sun.outcome));
    }
}

void printMoonRiseSet(Screen& screen, const MoonRiseSet& moon) {
    setColours(screen, yellow);
    for (const MoonEvent& event : moon.events) printMoonEvent(screen, event);
    reportMoonWithoutEvent(screen, moon);
}

// Sets no colour itself, so the lines keep the yellow of printMoonRiseSet.
void printMoonPhase(Screen& screen, const MoonPhase& phase) {
    constexpr float earthRadiusKm = 6371.229F;
    // Beyond latitude 60 a day can have a third rise or set, which then has row 21.
    const int row = std::max(screen.cursorRow, 21);
    placeCursor(screen, row, 1);
    printWithMask(screen, "       FASE LUNA (età gg. solari medi)##.## ",
                  {toSingle(wholePart(phase.moonAge * 100.0L) / 100)});
    printAt(screen, row, 49, {"@", moonPhaseName(phase.moonAge)});
    // A distance of 60.4 Earth radii prints as about 384822 km.
    printWithMask(screen, "       DISTANZA DALLA TERRA Km:######.##",
                  {toSingle(Extended{phase.moonDistance} * earthRadiusKm)});
}

}  // namespace sundial
