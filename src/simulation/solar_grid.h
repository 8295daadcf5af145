#pragma once

#include <array>
#include <functional>
#include <optional>

#include "simulation/projection.h"

namespace sundial {

struct SimulationDate {
    float simDay;
    float simMonth;
};

// clang-format off
/// By date index, which counts from 1.
constexpr std::array<SimulationDate, 18> simulationDates{{
    {},
    // The origin of the sidereal count.
    {0, 1},
    // From solstice to solstice, every quarter of an hour: the date curves.
    {22, 12}, {21, 1}, {20, 2}, {21, 3}, {21, 4}, {22, 5}, {21, 6},
    // The other half of the year, at noon only: the rest of the analemma.
    {21, 7}, {21, 8}, {22, 9}, {21, 10}, {21, 11},
    // The days on which the equation of time is 0, every hour: the hour lines.
    {25, 12}, {2, 9}, {16, 4}, {13, 6},
}};
// clang-format on

constexpr int originDate = 1;
constexpr int firstCurveDate = 2;
constexpr int lastCurveDate = 8;
constexpr int firstHourLineDate = 14;
constexpr int lastDate = 17;
constexpr int noon = 12;

/// The shadow points of the whole hours, by date index and hour. One never computed is the gnomon's foot.
using ShadowGrid = std::array<std::array<DialPoint, 25>, lastDate + 1>;

struct GridStep {
    int dateIndex;
    float zoneTime;  ///< hours
    std::optional<DialPoint> point;
};

/// Runs through the dates, each from midnight to sunset, and tells `onStep` of every step as it is made.
ShadowGrid computeSolarGrid(const SiteData& site, float zoneMeridianOffset, Projection project, QuadrantState& quadrant,
                            const std::function<void(const GridStep&)>& onStep);

}  // namespace sundial
