#include "simulation/simulation.h"

#include <algorithm>

#include "platform/clock.h"

namespace sundial {
namespace {

constexpr int dimensionRow = 23;

void printLines(Screen& screen, std::initializer_list<const char*> lines) {
    for (const char* line : lines) printItems(screen, {line});
}

void showProgress(Screen& screen, const GridStep& step) {
    printAt(screen, 1, 60, {timeOfDayText(), " ", simulationDates[step.dateIndex].simMonth, std::floor(step.zoneTime)});
}

void showDimensionLine(Screen& screen, const DrawingScale& scale, float gnomonLength) {
    printAt(screen, dimensionRow, 1,
            {"Larghezza= cm", shownWidth(scale), "Altezza= cm", shownHeight(scale), "Stilo= mm", gnomonLength});
}

/// Beside the dimensions, or under them where the question would cover any of their text.
int questionRow(const Screen& screen, int questionColumn) {
    const auto& cells = screen.rows[dimensionRow - 1].cells;
    const auto isEmpty = [](const Cell& cell) { return cell.character == '\0' || cell.character == ' '; };
    return std::all_of(cells.begin() + (questionColumn - 1), cells.end(), isEmpty) ? dimensionRow : dimensionRow + 1;
}

}  // namespace

void showSimulationIntro(Screen& screen, Colour background, std::initializer_list<const char*> lines) {
    setScreenMode(screen, text80x25);
    setColours(screen, blue, background);
    clearScreen(screen);
    printLines(screen, {"", ""});
    printLines(screen, lines);
    printLines(screen, {"==========================================================================", ""});
}

DialDimensions askDialDimensions(Console& console, const char* prompt) {
    const auto [dialWidth, dialHeight] = readNumbers<2>(console, prompt);
    return {dialWidth, dialHeight};
}

void showSimulation(Screen& screen, Simulation& simulation, const SiteData& site, const DialRegister& dial) {
    const DialDrawing drawing{simulation.scale, simulation.kind.style, simulation.kind.centreOf(site, dial)};
    setScreenMode(screen, simulation.screenMode);
    drawStaticMarks(screen, drawing);

    CurveChain chain;
    const auto showStep = [&](const GridStep& step) {
        showProgress(screen, step);
        if (step.point) drawDateCurve(screen, drawing, chain, step.dateIndex, *step.point);
    };
    const ShadowGrid grid =
        computeSolarGrid(site, dial.zoneMeridianOffset, simulation.kind.project, simulation.quadrant, showStep);

    drawHourLines(screen, drawing, grid);
    drawNoonAnalemma(screen, drawing, grid);
    showDimensionLine(screen, simulation.scale, site.gnomonLength);
}

bool askAnotherSimulation(Console& console, const DialKind& kind) {
    placeCursor(console.screen, questionRow(console.screen, kind.questionColumn), kind.questionColumn);
    const std::string againAnswer = readLine(console, "Altra simulazione?(s/n)");
    setScreenMode(console.screen, text80x25);
    return isYes(againAnswer);
}

float shownWidth(const DrawingScale& scale) {
    return toSingle(scale.halfWidthMm * 2.0L / 10);
}

float shownHeight(const DrawingScale& scale) {
    return toSingle(scale.dialHeightMm / 10.0L);
}

void showSimulationSummary(Screen& screen, const char* tablePrograms, const std::vector<Items>& values) {
    constexpr const char* rule = "==================================================================";
    printLines(screen, {"", rule, "                    I M P O R T A N T E", rule, ""});
    printItems(screen, {"I valori che dovrai fornire al programma ", tablePrograms, " sono:"});
    printLines(screen, {"", ""});
    for (const Items& line : values) printItems(screen, line);
    printLines(screen, {"", ""});
}

}  // namespace sundial
