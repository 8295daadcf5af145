/*
 * Runs the construction tables in their screen edition as program ZEBLONI.
 */
#include "platform/program.h"
#include "tables/construction_tables.h"

int main() {
    return sundial::runProgram("ZEBLONI",
                               [](auto& console) { runConstructionTables(console, sundial::Edition::screen); });
}
