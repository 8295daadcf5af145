#pragma once

#include <initializer_list>
#include <vector>

#include "platform/console.h"
#include "simulation/dial_drawing.h"
#include "tables/dial_register.h"

// The screens that KALDEROV and KALDEMIS share.

namespace sundial {

/// What makes a simulation that of a vertical or of a horizontal dial.
struct DialKind {
    Projection project;
    DialPoint (*centreOf)(const SiteData& site, const DialRegister& dial);
    DialStyle style;
    int questionColumn;  ///< of the question whether to draw again
};

struct Simulation {
    DialKind kind;
    ScreenMode screenMode;
    DrawingScale scale;
    QuadrantState quadrant{};
};

/// `lines` stand between two empty lines and a closing rule.
void showSimulationIntro(Screen& screen, Colour background, std::initializer_list<const char*> lines);

/// Centimetres.
struct DialDimensions {
    float dialWidth;
    float dialHeight;
};

DialDimensions askDialDimensions(Console& console, const char* prompt);

/// Draws the dial on a new graphics screen, with its dimensions under it.
void showSimulation(Screen& screen, Simulation& simulation, const SiteData& site, const DialRegister& dial);

/// Asks over the drawing, and goes back to an empty text screen.
bool askAnotherSimulation(Console& console, const DialKind& kind);

/// Centimetres.
float shownWidth(const DrawingScale& scale);
float shownHeight(const DrawingScale& scale);

/// The values to carry into the tables of `tablePrograms`.
void showSimulationSummary(Screen& screen, const char* tablePrograms, const std::vector<Items>& values);

}  // namespace sundial
