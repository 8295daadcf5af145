/*
 * Runs the opening dialog, in which the user types the year, the place, the wall and the gnomon.
 * The caller's `SiteForm` gives the positions, the labels and the questions, and `askSiteData`
 * works through it from top to bottom. The place is looked up in a coordinates file, and typed by
 * hand if the user accepts no record. Answers are stored in `SiteData` as text only, so
 * `convertSiteData` has to run before the numbers are used.
 */
#include "solar/site_dialog.h"

#include <optional>

#include "platform/field_reader.h"

namespace sundial {
namespace {

constexpr const char* coordinatesFile = "coord.dat";
constexpr int yesNoColumn = 79;

struct CoordRecord {
    std::string placeName;
    std::string placeQualifier;
    std::string latitudeDdmm;   ///< degrees times 100 plus minutes
    std::string longitudeDdmm;  ///< likewise
};

CoordRecord readRecord(FieldReader& file) {
    // A braced list is evaluated from left to right, so the four reads fill the members in file
    // order. The same calls as arguments in parentheses would have no fixed order.
    return {readField(file), readField(file), readField(file), readField(file)};
}

std::string degreesMinutesText(const std::string& ddmm) {
    // The file's 4346 becomes 43.46, the same degrees.minutes form that a user types, so both
    // sources share one conversion later.
    return numberToText(textToNumber(ddmm) / 100);
}

void printBlanks(Screen& screen, const LocalityForm& form, Blanks blanks) {
    // The test also keeps out a negative count, which would turn into a huge string length.
    if (blanks.count > 0) printAt(screen, form.row, blanks.column, {std::string(blanks.count, ' ')});
}

void showRecord(Screen& screen, const LocalityForm& form, const Items& items) {
    // The blanks come first, or the end of a longer record offered before would stay visible
    // behind a shorter one.
    printBlanks(screen, form, {form.recordColumn, form.blanksBeforeRecord});
    printAt(screen, form.row, form.recordColumn, items);
}

/// Anything but "n" and "N" is a yes. A no is not left standing, where it would seem to answer the next question.
bool readAgreement(Console& console, const LocalityForm& form) {
    eraseRow(console.screen, form.row, yesNoColumn);  // a long name reaches this far
    const std::string answerText = readLineAt(console, form.row, yesNoColumn);
    const bool refused = answerText == "n" || answerText == "N";
    if (refused) eraseRow(console.screen, form.row, yesNoColumn);
    return !refused;
}

/// Offers each record whose name begins with `siteName`, until the user accepts one.
std::optional<CoordRecord> chooseRecord(Console& console, const LocalityForm& form, FieldReader& file,
                                        const std::string& siteName) {
    // The end is tested once for each record of four fields, not between its fields. Reading only
    // goes forward, so a refused record does not come back within the same search.
    while (!atEndOfFile(file)) {
        CoordRecord record = readRecord(file);
        // The comparison respects case, and an empty name matches each record, so the whole file
        // is then offered in turn.
        if (!record.placeName.starts_with(siteName)) continue;
        showRecord(console.screen, form, {record.placeName, form.qualifierGap, record.placeQualifier, " OK ?"});
        if (readAgreement(console, form)) return record;
    }
    return std::nullopt;
}

void takeFromRecord(Screen& screen, const LocalityForm& form, const CoordRecord& record, SiteData& site) {
    // Showing the record again removes the " OK ?" of the offer. Without this the offer stays on
    // the row as it was.
    if (form.showsAcceptedRecord) showRecord(screen, form, {record.placeName, " ", record.placeQualifier});
    site.latitudeText = degreesMinutesText(record.latitudeDdmm);
    site.longitudeText = degreesMinutesText(record.longitudeDdmm);
    // The coordinates are put where they would have been typed, so that the screen looks alike for
    // both ways of giving them.
    printAt(screen, form.latitudeRow, form.answerColumn, {site.latitudeText});
    printAt(screen, form.longitudeRow, form.answerColumn, {site.longitudeText});
}

void takeByHand(Console& console, const LocalityForm& form, SiteData& site) {
    // These blanks clear the question about typing by hand, since the name is now read at the same
    // column.
    printBlanks(console.screen, form, {form.recordColumn, form.blanksBeforeByHand});
    // This replaces the name that was searched for.
    site.siteName = readLineAt(console, form.row, form.recordColumn);
    site.latitudeText = readLineAt(console, form.latitudeRow, form.answerColumn);
    site.longitudeText = readLineAt(console, form.longitudeRow, form.answerColumn);
}

void findLocality(Console& console, const LocalityForm& form, SiteData& site) {
    // There are two ways out: a record is accepted, or the user agrees to type the place by hand.
    // Refusing both starts a new round with another name.
    for (Blanks blanks = form.beforeFirstSearch;; blanks = form.beforeLaterSearch) {
        // Each round needs a fresh reader, because the failed search has read the last one to its
        // end.
        FieldReader file;
        if (form.opensFileFirst) file = openForInput(coordinatesFile);
        printBlanks(console.screen, form, blanks);
        site.siteName = readLineAt(console, form.row, form.answerColumn);
        if (!form.opensFileFirst) file = openForInput(coordinatesFile);

        if (const auto record = chooseRecord(console, form, file, site.siteName)) {
            takeFromRecord(console.screen, form, *record, site);
            return;
        }
        // This is also reached at once when no name in the file matches, without an offer before
        // it.
        printAt(console.screen, form.row, form.recordColumn, {"Non trovata; introdurla a mano(s/n)"});
        if (readAgreement(console, form)) {
            takeByHand(console, form, site);
            return;
        }
    }
}

}  // namespace

// The form keeps the pointer `title`, not a copy of the text, so the text must outlive the form.
SiteForm dialForm(const char* title) {
    return {
        .labels = {{2, 15, title},
                   {5, 15, "Anno di elaborazione ........"},
                   {7, 15, "Meridiana per................"},
                   {9, 15, "Localita'...................."},
                   {11, 15, "Latitudine (gradi.primi)...."},
                   {13, 15, "Longitudine (gradi.primi)"},
                   {14, 15, "(da 0 a 360 gradi )......"},
                   {16, 15, "Angolazione del muro"},
                   {17, 15, "(es: direzione EST-OVEST= 90)"},
                   gnomonLabel},
        .beforeLocality = {{5, 45, &SiteData::yearText}, {7, 45, &SiteData::clientName}},
        .locality = {.row = 9,
                     .latitudeRow = 11,
                     .longitudeRow = 14,
                     .answerColumn = 45,
                     .recordColumn = 40,
                     .beforeFirstSearch = {36, 39},
                     .beforeLaterSearch = {36, 39},
                     .blanksBeforeRecord = 40,
                     .blanksBeforeByHand = 39},
        .afterLocality = {{17, 45, &SiteData::wallAngleText}, gnomonQuestion},
    };
}

void showLabel(Screen& screen, const Label& label) {
    printAt(screen, label.row, label.column, {label.text});
}

void askQuestion(Console& console, const Question& question, SiteData& site) {
    if (question.hint != nullptr) printAt(console.screen, question.row, question.column, {question.hint});
    // The question holds a pointer to a member, which selects the text of `site` that receives the
    // answer.
    site.*question.answer = readLineAt(console, question.row, question.column);
}

void askSiteData(Console& console, const SiteForm& form, SiteData& site) {
    Screen& screen = console.screen;
    if (form.blockCursor) setCursorShape(screen, 1, 7);
    // Mode and colours are set before the screen is cleared, and the labels are drawn after it,
    // since clearing would wipe them.
    setScreenMode(screen, form.mode);
    setColours(screen, form.foreground, blue, green);
    hideKeyLine(screen);
    clearScreen(screen);
    for (const Label& label : form.labels) showLabel(screen, label);

    for (const Question& question : form.beforeLocality) askQuestion(console, question, site);
    findLocality(console, form.locality, site);
    for (const Question& question : form.afterLocality) askQuestion(console, question, site);
}

}  // namespace sundial
