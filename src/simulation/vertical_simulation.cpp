#include "simulation/vertical_simulation.h"

#include "platform/program.h"
#include "simulation/simulation.h"
#include "solar/site_dialog.h"
#include "tables/register_report.h"

namespace sundial {
namespace {

constexpr DialKind wallDial{
    .project = projectOnWall,
    .centreOf = [](const SiteData& /*site*/,
                   const DialRegister& dial) { return DialPoint{dial.verticalDialCentreX, dial.verticalDialCentreY}; },
    .style = {.marks = green,
              .centreTick = green,
              .dateCurves = lightMagenta,
              .hourLines = magenta,
              .analemma = lightRed,
              .trimsDateCurves = false},
    .questionColumn = 55,
};

void showIntro(Screen& screen) {
    showSimulationIntro(screen, cyan,
                        {
                            "Programma per la simulazione della costruzione della meridiana verticale.",
                            "",
                            "Si usino i programmi solo per Latitudini Nord nel range +35_+60 ",
                            "=========================================================================",
                            "",
                            "In funzione delle dimensioni (larghezza-altezza) che saranno introdotte",
                            "e della lunghezza dello stilo, verrà proposto un disegno in scala.",
                            "Si consiglia di iniziare la simulazione proponendo un valore dello stilo (in mm.",
                            "uguale al valore della larghezza della meridiana.",
                            "Si ripeta la simulazione con un nuovo valore dello stilo verticale",
                            "finchè il disegno inscritto non risulterà ben bilanciato (come più ci piace).",
                            "Si usi poi il programma, ZEBLOTA (stampa) / ZEBLONI(video), con i valori",
                            "dell'ultima simulazione per avere i dati analitici di costruzione.",
                        });
}

ScreenMode chooseGraphicsMode(Console& console) {
    const bool fine = readYes(console, "VIDEO COLORI ALTA DEFINIZIONE (640*480) S/N             ");
    return fine ? graphics640x480 : graphics640x350;
}

void askGnomonLength(Console& console, SiteData& site) {
    showLabel(console.screen, gnomonLabel);
    askQuestion(console, gnomonQuestion, site);
    convertSiteData(site);
}

void showSummary(Screen& screen, const SiteData& site) {
    setColours(screen, yellow, blue, green);
    hideKeyLine(screen);
    clearScreen(screen);
    showSimulationSummary(screen, "ZEBLONI o ZEBLOTA",
                          {{"Latitudine................(Gradi,Primi)..",
                            wholeDegreesMinutes(site.latitudeSign, site.latitudeDegrees, ",", site.latitudeMinutes)},
                           {"Longitudine...............(Gradi,Primi)..",
                            wholeDegreesMinutes(site.longitudeSign, site.longitudeDegrees, ",", site.longitudeMinutes)},
                           {"Inclinazione del muro...........(Gradi)..", site.wallAngle},
                           {"Lunhezza dello stilo verticale.......mm..", site.gnomonLength}});
}

void showRegister(Screen& screen, const SiteData& site, const DialRegister& dial) {
    clearScreen(screen);
    printDialRegister([&](const Items& items) { printItems(screen, items); }, site, dial, RegisterLayout::compact);
}

}  // namespace

void runVerticalSimulation(Console& console) {
    showIntro(console.screen);
    const ScreenMode screenMode = chooseGraphicsMode(console);
    const auto [dialWidth, dialHeight] =
        askDialDimensions(console, "DIMENSIONI DELLA MERIDIANA VERTICALE (Larga,Alta in Cm).");
    SiteData site;
    askSiteData(console, dialForm("**** Programma per MERIDIANE  VERTICALI ****"), site);
    convertSiteData(site);

    Simulation simulation{wallDial, screenMode, computeDrawingScale(dialWidth, dialHeight, screenMode)};
    DialRegister dial{};
    while (true) {
        dial = computeDialRegister(site);
        showSimulation(console.screen, simulation, site, dial);
        if (!askAnotherSimulation(console, wallDial)) break;
        askGnomonLength(console, site);
    }

    showSummary(console.screen, site);
    readPause(console, "Premi un tasto per andare avanti");
    showRegister(console.screen, site, dial);
    readPause(console, "Premi un tasto per uscire");
    chainToProgram(console, "MENU.EXE");
}

}  // namespace sundial
