#include "platform/graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/fatal_error.h"

namespace sundial {
namespace {

constexpr double fullTurn = 2 * std::numbers::pi;

void preparePicture(Screen& screen) {
    if (!isGraphics(screen)) throw FatalError(Failure::illegalCall);
    screen.pixels.resize(std::size_t{pixelWidth} * screen.mode.pixelHeight, noPixel);
}

void plot(Screen& screen, double x, double y, Colour colour) {
    // Half a pixel on, cutting the fraction off rounds to the nearest.
    x += 0.5;
    y += 0.5;
    if (x < 0 || x >= pixelWidth || y < 0 || y >= screen.mode.pixelHeight) return;
    const auto line = static_cast<int>(y);
    screen.pixels[line * pixelWidth + static_cast<int>(x)] = colour;
    screen.rows[line / cellHeight(screen.mode)].state = RowState::fresh;
}

/// A line's end, seen along the axis on which the line is longer.
struct LineTip {
    double along;
    double across;
};

}  // namespace

void drawLine(Screen& screen, ScreenPoint from, ScreenPoint to, Colour colour) {
    preparePicture(screen);
    LineTip near{std::rint(from.x), std::rint(from.y)};
    LineTip far{std::rint(to.x), std::rint(to.y)};
    const bool steep = std::abs(far.across - near.across) > std::abs(far.along - near.along);
    if (steep) {
        std::swap(near.along, near.across);
        std::swap(far.along, far.across);
    }
    // Measuring from the end nearer the screen keeps the pixels exact when the other is very far away.
    if (std::abs(far.along) < std::abs(near.along)) std::swap(near, far);
    const double slope = far.along == near.along ? 0 : (far.across - near.across) / (far.along - near.along);

    const double limit = pixelWidth;  // no screen is taller than it is wide
    const auto first = static_cast<int>(std::clamp(std::min(near.along, far.along), 0.0, limit));
    const auto last = static_cast<int>(std::clamp(std::max(near.along, far.along), -1.0, limit));
    for (int along = first; along <= last; ++along) {
        const double across = near.across + (along - near.along) * slope;
        plot(screen, steep ? across : along, steep ? along : across, colour);
    }
}

void drawCircle(Screen& screen, ScreenPoint centre, float radius, Colour colour, std::optional<Arc> arc) {
    preparePicture(screen);
    // The pixels of the 350-line screen are taller than they are wide.
    const double verticalRadius = screen.mode == graphics640x350 ? radius * 187.0 / 256 : radius;
    const auto pointAt = [&](double angle) {
        return ScreenPoint{static_cast<float>(std::rint(centre.x) + radius * std::cos(angle)),
                           static_cast<float>(std::rint(centre.y) - verticalRadius * std::sin(angle))};
    };

    const double start = arc ? std::abs(arc->start) : 0;
    const double end = arc ? std::abs(arc->end) : fullTurn;
    // An arc takes the same points as its full circle, ten to a pixel, so it covers that circle exactly.
    const auto points = static_cast<int>(std::clamp(64.0 * radius, 1.0, 65536.0));
    for (int index = 0; index < points; ++index) {
        const double angle = fullTurn * index / points;
        if (start <= end ? angle < start || angle > end : angle < start && angle > end) continue;
        const ScreenPoint point = pointAt(angle);
        plot(screen, point.x, point.y, colour);
    }
    if (arc && arc->start < 0) drawLine(screen, centre, pointAt(start), colour);
    if (arc && arc->end < 0) drawLine(screen, centre, pointAt(end), colour);
}

}  // namespace sundial
