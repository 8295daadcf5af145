/*
 * Runs the analemma table as a console program named FARQUELD.
 */
#include "platform/program.h"
#include "tables/analemma_table.h"

int main() {
    return sundial::runProgram("FARQUELD", sundial::runAnalemmaTable);
}
