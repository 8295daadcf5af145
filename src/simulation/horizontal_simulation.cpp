#include "simulation/horizontal_simulation.h"

#include "simulation/simulation.h"

namespace sundial {
namespace {

constexpr DialKind groundDial{
    .project = projectOnPlane,
    .centreOf = [](const SiteData& site,
                   const DialRegister& dial) { return turnedIfSouthern(site, {0, dial.horizontalDialCentreY}); },
    .style = {.marks = green,
              .centreTick = magenta,
              .dateCurves = lightGreen,
              .hourLines = brown,
              .analemma = lightGrey,
              .trimsDateCurves = true},
    .questionColumn = 50,
};

void showIntro(Screen& screen) {
    showSimulationIntro(screen, green,
                        {
                            "Programma per la simulazione della costruzione della meridiana orizzontale.",
                            "===========================================================================",
                            "",
                            "In funzione delle dimensioni (larghezza-altezza-stilo) che saranno",
                            "introdotte, verrà proposto un disegno in scala.",
                            "Si consiglia di iniziare la simulazione proponendo un valore",
                            "dello stilo (in mm.) uguale al valore della larghezza della",
                            "meridiana.",
                            "Si ripeta la simulazione con un nuovo valore dello stilo verticale",
                            "finchè il disegno inscritto non risulterà ben bilanciato",
                            "(come più ci piace).",
                            "Si usi poi il programma MIRVOTEN/MIRVOTAS con i valori dell'ultima",
                            "simulazione per avere i dati analitici di costruzione.",
                        });
}

/// Degrees and minutes are two numbers here, and the minutes take the sign of the degrees.
SiteData askHorizontalSite(Console& console) {
    const auto latitude = readNumbers<2>(console, "LATITUDINE DEL LUOGO..............gradi,primi..  ");
    const auto longitude = readNumbers<2>(console, "LONG  ............................gradi,primi..  ");
    SiteData site;
    site.year = 1980;
    site.latitudeSign = latitude[0] < 0 ? -1 : 1;
    site.latitudeDegrees = latitude[0];
    site.latitudeMinutes = latitude[1];
    site.latitude = toSingle(toDecimalDegrees(site.latitudeDegrees, site.latitudeMinutes, site.latitudeSign));
    site.longitudeSign = longitude[0] < 0 ? -1 : 1;
    site.longitudeDegrees = longitude[0];
    site.longitudeMinutes = longitude[1];
    return site;
}

float askGnomonLength(Console& console) {
    return readNumbers<1>(console, "LUNGEZZA DELLO STILO VERTICALE...........(mm)..  ").front();
}

void showSummary(Screen& screen, const SiteData& site, const DrawingScale& scale) {
    setColours(screen, blue, green);
    showSimulationSummary(
        screen, "DURNIVE",
        {{"Dimensioni della Meridiana (larga-alta)..", shownWidth(scale), ",", shownHeight(scale)},
         {"Latitudine................(Gradi,Primi)..", site.latitudeDegrees, ",", site.latitudeMinutes},
         {"Longitudine...............(Gradi,Primi)..", site.longitudeDegrees, ",", site.longitudeMinutes},
         {"Lunghezza dello stilo verticale.......mm..", site.gnomonLength}});
}

}  // namespace

void runHorizontalSimulation(Console& console) {
    showIntro(console.screen);
    const auto [dialWidth, dialHeight] =
        askDialDimensions(console, "DIMENSIONI DELLA MERIDIANA ORIZZONTALE (Larga,Alta in Cm).");
    SiteData site = askHorizontalSite(console);

    Simulation simulation{groundDial, graphics640x350, computeDrawingScale(dialWidth, dialHeight, graphics640x350)};
    do {
        site.gnomonLength = askGnomonLength(console);
        showSimulation(console.screen, simulation, site, computeDialRegister(site));
    } while (askAnotherSimulation(console, groundDial));

    showSummary(console.screen, site, simulation.scale);
    readPause(console, "Premi un tasto per uscire");
}

}  // namespace sundial
