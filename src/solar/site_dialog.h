#pragma once

#include <string>
#include <vector>

#include "platform/console.h"
#include "solar/site_data.h"

// The first screen of a program: one dialog, on a form that each program lays out for itself.

namespace sundial {

struct Label {
    int row;
    int column;
    const char* text;
};

/// A place where one text is typed.
struct Question {
    int row;
    int column;
    std::string SiteData::* answer;
    const char* hint = nullptr;  ///< is typed over
};

/// Blanks written on the locality's row.
struct Blanks {
    int column;
    int count;
};

struct LocalityForm {
    int row;
    int latitudeRow;
    int longitudeRow;
    int answerColumn;  ///< of the name searched for, and of the coordinates
    int recordColumn;  ///< of a record found, of the news that none was, and of a name typed by hand
    Blanks beforeFirstSearch;
    Blanks beforeLaterSearch;
    int blanksBeforeRecord;
    int blanksBeforeByHand;
    const char* qualifierGap = "";  ///< between the two texts of a record that is offered
    bool showsAcceptedRecord = true;
    bool opensFileFirst = false;  ///< before the name is asked
};

struct SiteForm {
    ScreenMode mode = text80x25;
    Colour foreground = yellow;  ///< on blue
    bool blockCursor = true;
    std::vector<Label> labels;
    std::vector<Question> beforeLocality;
    LocalityForm locality;
    std::vector<Question> afterLocality;
};

/// The full form, of the programs that design a dial: year, client, site, wall and gnomon.
SiteForm dialForm(const char* title = "**** Programma per MERIDIANE ORIZZONTALI E VERTICALI ****");

/// The last line of that form, which KALDEROV also asks on its own.
constexpr Label gnomonLabel{19, 15, "LUNGhezza stilo mm..........."};
constexpr Question gnomonQuestion{19, 45, &SiteData::gnomonLengthText};

void showLabel(Screen& screen, const Label& label);

void askQuestion(Console& console, const Question& question, SiteData& site);

/// Sets the screen up and fills the texts of `site` that the form asks for.
void askSiteData(Console& console, const SiteForm& form, SiteData& site);

}  // namespace sundial
