/*
 * Starts the wall angle tool, with PLONTERA as its name in failure reports.
 */
#include "platform/program.h"
#include "shadow/wall_angle_tool.h"

int main() {
    return sundial::runProgram("PLONTERA", sundial::runWallAngleTool);
}
