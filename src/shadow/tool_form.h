#pragma once

#include "solar/sidereal_time.h"
#include "solar/site_dialog.h"

// The questions that BRUNDAX and PLONTERA share.

namespace sundial {

/// Where an answer is refused: free at every question of the two forms.
constexpr int toolRefusalRow = 22;

/// The site, on rows 7 to 9, with a tool's own title, further labels and questions.
SiteForm toolForm(Colour foreground, std::vector<Label> labels, int blanksBeforeByHand,
                  std::vector<Question> afterLocality);

/// In the site's zone, with no summer time.
struct ClockTime {
    float zoneTime;  ///< hours
    float timeMinutes;
    float timeSeconds;
};

ClockTime askClockTime(Console& console);

/// The date, at 0h.
SolarInstant askDate(Console& console);

SolarInstant atClockTime(SolarInstant date, const ClockTime& clock, float zoneHours);

}  // namespace sundial
