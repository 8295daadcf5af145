#pragma once

#include "platform/graphics.h"
#include "simulation/solar_grid.h"

// The picture hangs from the dial's centre: that is on the top edge, and the gnomon's foot is below the
// middle of that edge. What lies beyond the centre is mirrored into the picture.

namespace sundial {

struct DrawingScale {
    int screenMaxY;  ///< the last row of pixels
    float scaleX;    ///< pixels per millimetre: the dial's width fills the screen's
    float scaleY;    ///< pixels per millimetre: as many millimetres fill the screen's height
    float halfWidthMm;
    float dialHeightMm;  ///< only ever printed
};

/// Width and height in centimetres.
DrawingScale computeDrawingScale(float dialWidth, float dialHeight, ScreenMode screenMode);

struct DialStyle {
    Colour marks;
    Colour centreTick;
    Colour dateCurves;
    Colour hourLines;
    Colour analemma;
    bool trimsDateCurves;  ///< of the points above the gnomon's foot, and of the runs out to a very low Sun
};

struct DialDrawing {
    DrawingScale scale;
    DialStyle style;
    DialPoint centre;  ///< where the hour lines meet, in the projection's millimetres
};

/// The end of the date curve being drawn.
struct CurveChain {
    int prevDateIndex = 0;
    ScreenPoint previous{};
};

void drawStaticMarks(Screen& screen, const DialDrawing& drawing);

/// Joins `point` to the one before it of the same date.
void drawDateCurve(Screen& screen, const DialDrawing& drawing, CurveChain& chain, int dateIndex, DialPoint point);

void drawHourLines(Screen& screen, const DialDrawing& drawing, const ShadowGrid& grid);

void drawNoonAnalemma(Screen& screen, const DialDrawing& drawing, const ShadowGrid& grid);

}  // namespace sundial
