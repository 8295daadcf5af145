/*
 * Builds the site form that both tools extend and asks for the time and date on rows 5 and 6,
 * above the site's rows. The time is kept apart from the date so that one date can be combined
 * with several times; atClockTime joins them and takes off the zone.
 */
#include "shadow/tool_form.h"

#include <utility>

namespace sundial {

SiteForm toolForm(Colour foreground, std::vector<Label> labels, int blanksBeforeByHand,
                  std::vector<Question> afterLocality) {
    // The shared labels go after the tool's own, into the copy that the form then takes over.
    labels.insert(labels.end(), {{7, 10, "Localita'(Iniziale Maiuscola)"},
                                 {8, 10, "Latitudine (gradi.primi)....."},
                                 {9, 10, "Longitudine (gradi.primi)...."}});
    return {
        .foreground = foreground,
        .blockCursor = false,
        .labels = std::move(labels),
        .beforeLocality = {},
        .locality = {.row = 7,
                     .latitudeRow = 8,
                     .longitudeRow = 9,
                     .answerColumn = 45,
                     .recordColumn = 40,
                     .beforeFirstSearch = {},
                     .beforeLaterSearch = {40, 40},
                     .blanksBeforeRecord = 40,
                     .blanksBeforeByHand = blanksBeforeByHand},
        .afterLocality = std::move(afterLocality),
    };
}

ClockTime askClockTime(Console& console) {
    placeCursor(console.screen, 5, 10);
    const auto [hours, minutes, seconds] =
        readNumbers<3>(console, "Ora,M,S  T.L.                       ", QuestionMark::no, toolRefusalRow);
    return {hours, minutes, seconds};
}

SolarInstant askDate(Console& console) {
    placeCursor(console.screen, 6, 10);
    const auto [day, month, year] =
        readNumbers<3>(console, "Giorno,Mese,Anno                    ", QuestionMark::no, toolRefusalRow);
    // The answers come as day, month, year but the fields run from the year down, hence the names.
    return {.year = year, .month = month, .day = day};
}

SolarInstant atClockTime(SolarInstant date, const ClockTime& clock, float zoneHours) {
    // 14 with zoneHours 1 gives 13, and 0 gives -1: the day is not changed here. The difference is
    // taken in Extended and rounded to single once.
    date.timeOfDay = toSingle(Extended{clock.zoneTime} - zoneHours);
    date.timeMinutes = clock.timeMinutes;
    date.timeSeconds = clock.timeSeconds;
    return date;
}

}  // namespace sundial
