/*
 * Shows a numbered list of programs, asks until a listed number is typed, and hands over to the
 * chosen program by its name. The table `programs` drives the drawing, the range of accepted
 * answers and the name passed on, so the three stay in step. `runMenu` chains only once
 * `askChoice` has returned, and a 0 ends the menu without chaining.
 */
#include <array>
#include <string>

#include "platform/fatal_error.h"
#include "platform/program.h"

namespace sundial {
namespace {

struct MenuEntry {
    const char* name;
    const char* description;
};

// The number on the screen is the index plus 1, so the order here decides what the user types.
constexpr std::array<MenuEntry, 8> programs{{
    {"ZEBLONI", "Tabelle di costruzione, a video e nel file PLOTT.dat"},
    {"ZEBLOTA", "Tabelle di costruzione, da stampare (file LPT1.txt)"},
    {"FARQUELD", "Analemma: l'ombra alla stessa ora per tutto l'anno"},
    {"KALDEROV", "Disegno in scala di una meridiana verticale"},
    {"KALDEMIS", "Disegno in scala di una meridiana orizzontale"},
    {"BRUNDAX", "Punto d'ombra a una data e a un'ora"},
    {"PLONTERA", "Angolazione di un muro da un'ombra misurata"},
    {"TORVANEK", "Almanacco del Sole e della Luna"},
}};

constexpr int numberColumn = 8;
constexpr int nameColumn = 12;
constexpr int descriptionColumn = 23;
constexpr int firstProgramRow = 6;
// With 8 programs from row 6 the list ends on row 13; row 14 stays blank, the exit entry is on row
// 15 and the question on row 18.
constexpr int exitRow = firstProgramRow + programs.size() + 1;
constexpr int questionRow = exitRow + 3;

void showEntry(Screen& screen, int row, int number, const MenuEntry& entry) {
    setColours(screen, brightWhite);
    printAt(screen, row, numberColumn, {std::to_string(number)});
    printAt(screen, row, nameColumn, {entry.name});
    setColours(screen, yellow);
    printAt(screen, row, descriptionColumn, {entry.description});
}

void showMenu(Screen& screen) {
    setCursorShape(screen, 1, 7);
    setColours(screen, yellow, blue, green);
    clearScreen(screen);
    printAt(screen, 3, 21, {"**** Programmi per le MERIDIANE ****"});
    for (int number = 1; number <= static_cast<int>(programs.size()); ++number) {
        showEntry(screen, firstProgramRow + number - 1, number, programs[number - 1]);
    }
    showEntry(screen, exitRow, 0, {"Fine", ""});
}

/// The number typed; 0 also at the end of input or Ctrl+Break, which here are no failure.
int askChoice(Console& console) {
    try {
        while (true) {
            showMenu(console.screen);
            placeCursor(console.screen, questionRow, numberColumn);
            const std::string answer(trimBlanks(readLine(console, "Numero del programma (0 per finire)? ")));
            for (int number = 0; number <= static_cast<int>(programs.size()); ++number) {
                // Compared as text, so "07" or an empty line matches nothing, and the menu is
                // drawn afresh for another try.
                if (answer == std::to_string(number)) return number;
            }
        }
    } catch (const FatalError& error) {
        // Other failures, such as lost output, must still reach the fatal report in `runProgram`.
        if (error.failure != Failure::interrupted) throw;
        return 0;
    }
}

void runMenu(Console& console) {
    // Choice 8 is `programs[7]`, TORVANEK; 0 has no entry and must not get as far as the index.
    if (const int choice = askChoice(console); choice > 0) chainToProgram(console, programs[choice - 1].name);
}

}  // namespace
}  // namespace sundial

int main() {
    return sundial::runProgram("MENU", sundial::runMenu);
}
