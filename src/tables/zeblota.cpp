/*
 * Runs the construction tables in their printer edition as program ZEBLOTA.
 */
#include "platform/program.h"
#include "tables/construction_tables.h"

int main() {
    return sundial::runProgram("ZEBLOTA",
                               [](auto& console) { runConstructionTables(console, sundial::Edition::printer); });
}
