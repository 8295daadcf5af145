/*
 * Draws a dial on a graphics screen: frame and horizontal line, date curves, hour lines and noon
 * analemma. Dial points are in millimetres from the gnomon's foot, with y upwards; toScreen puts
 * the foot in the middle column and the dial's centre on the top pixel line. Date curves arrive
 * point by point through a CurveChain that the caller keeps, while hour lines and analemma read a
 * finished ShadowGrid.
 */
#include "simulation/dial_drawing.h"

namespace sundial {
namespace {

constexpr float middleX = 320;
constexpr float screenMaxX = 639;

float screenX(const DialDrawing& drawing, Extended x, float origin = middleX) {
    return toSingle(origin + drawing.scale.scaleX * x);
}

float screenY(const DialDrawing& drawing, Extended belowCentre) {
    return toSingle(belowCentre * drawing.scale.scaleY);
}

// Height becomes distance from the centre: with the centre at y 200, a point at -100 lies 300 mm
// below it. The absolute value folds points above the centre downwards too.
ScreenPoint toScreen(const DialDrawing& drawing, DialPoint point) {
    return {screenX(drawing, point.x), screenY(drawing, std::abs(Extended{point.y} - drawing.centre.y))};
}

}  // namespace

// Needs a graphics mode, since the last pixel line is pixelHeight - 1. Dial sizes are in
// centimetres, hence the factor 10 to millimetres.
DrawingScale computeDrawingScale(float dialWidth, float dialHeight, ScreenMode screenMode) {
    const int screenMaxY = screenMode.pixelHeight - 1;
    // Pixels per millimetre: a width of 100 cm gives 0.64, so 1000 mm span 640 pixels.
    const float scaleX = toSingle(divide(64, dialWidth));
    return {.screenMaxY = screenMaxY,
            .scaleX = scaleX,
            .scaleY = toSingle(screenMaxY * Extended{scaleX} / 640),
            .halfWidthMm = toSingle(dialWidth * 10.0L / 2),
            .dialHeightMm = toSingle(dialHeight * 10.0L)};
}

void drawStaticMarks(Screen& screen, const DialDrawing& drawing) {
    const Colour marks = drawing.style.marks;
    // The foot has y 0, so it lies centre.y below the centre.
    const Extended foot = drawing.centre.y;
    const float footY = screenY(drawing, foot);
    const float halfWidth = drawing.scale.halfWidthMm;
    drawLine(screen, {screenX(drawing, -halfWidth), footY}, {screenX(drawing, halfWidth), footY}, marks);
    // Two neighbouring columns make the upright stroke two pixels wide; it reaches 5 mm above and
    // below the foot.
    for (const float x : {middleX, middleX - 1}) {
        drawLine(screen, {x, screenY(drawing, foot - 5)}, {x, screenY(drawing, foot + 5)}, marks);
    }

    const auto bottom = static_cast<float>(drawing.scale.screenMaxY);
    drawLine(screen, {0, 0}, {0, bottom}, marks);
    drawLine(screen, {0, bottom}, {screenMaxX, bottom}, marks);
    drawLine(screen, {screenMaxX, bottom}, {screenMaxX, 0}, marks);
    drawLine(screen, {0, 0}, {screenMaxX, 0}, marks);

    for (const float origin : {middleX, middleX - 1}) {
        const float x = screenX(drawing, drawing.centre.x, origin);
        drawLine(screen, {x, 0}, {x, 3}, drawing.style.centreTick);
    }
}

void drawDateCurve(Screen& screen, const DialDrawing& drawing, CurveChain& chain, int dateIndex, DialPoint point) {
    const bool trims = drawing.style.trimsDateCurves;
    // A skipped point leaves the chain as it was, so the next accepted point of the same date
    // joins the last accepted one.
    if ((trims && point.y > 0) || dateIndex > lastCurveDate) return;
    const ScreenPoint current = toScreen(drawing, point);
    // Only the segment ending here is dropped; the point still becomes the chain's previous one.
    const bool tooFar = trims && std::abs(current.x) > 1000;
    // The first point of another date draws nothing and just starts its chain, which keeps the
    // curves apart.
    if (dateIndex == chain.prevDateIndex && !tooFar)
        drawLine(screen, current, chain.previous, drawing.style.dateCurves);
    chain = {dateIndex, current};
}

void drawHourLines(Screen& screen, const DialDrawing& drawing, const ShadowGrid& grid) {
    const ScreenPoint centre = toScreen(drawing, drawing.centre);
    for (int hour = 0; hour < 24; ++hour) {
        // An hour line is a bundle of strokes from the centre, one for each of these dates.
        for (int date = firstHourLineDate; date <= lastDate; ++date) {
            drawLine(screen, centre, toScreen(drawing, grid[date][hour]), drawing.style.hourLines);
        }
    }
}

void drawNoonAnalemma(Screen& screen, const DialDrawing& drawing, const ShadowGrid& grid) {
    // The first of the hour lines' dates, 25 December, closes the figure.
    for (int date = firstCurveDate; date < firstHourLineDate; ++date) {
        drawLine(screen, toScreen(drawing, grid[date][noon]), toScreen(drawing, grid[date + 1][noon]),
                 drawing.style.analemma);
    }
}

}  // namespace sundial
