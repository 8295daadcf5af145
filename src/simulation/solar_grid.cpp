#include "simulation/solar_grid.h"

#include "simulation/grid_sun.h"

namespace sundial {

ShadowGrid computeSolarGrid(const SiteData& site, float zoneMeridianOffset, Projection project, QuadrantState& quadrant,
                            const std::function<void(const GridStep&)>& onStep) {
    const GridSite gridSite{site.year, site.latitude, zoneMeridianOffset};
    ShadowGrid grid{};
    onStep({originDate, 0, std::nullopt});
    for (int dateIndex = firstCurveDate; dateIndex <= lastDate; ++dateIndex) {
        const auto [simDay, simMonth] = simulationDates[dateIndex];
        const bool noonOnly = dateIndex > lastCurveDate && dateIndex < firstHourLineDate;
        const int stepsPerHour = dateIndex < firstHourLineDate ? 4 : 1;
        bool sunHasSet = false;
        for (int count = 0; count <= 24 * stepsPerHour && !sunHasSet; ++count) {
            GridStep step{dateIndex, static_cast<float>(count) / static_cast<float>(stepsPerHour), std::nullopt};
            if (!noonOnly || step.zoneTime == noon) {
                const HorizonPosition sun = computeGridSun(gridSite, simMonth, simDay, step.zoneTime, quadrant);
                if (sun.altitude > 0) step.point = project(site, sun);
                sunHasSet = sun.altitude <= 0 && step.zoneTime > noon;
            }
            if (step.point && count % stepsPerHour == 0) grid[dateIndex][count / stepsPerHour] = *step.point;
            onStep(step);
        }
    }
    return grid;
}

}  // namespace sundial
