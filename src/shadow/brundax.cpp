/*
 * Starts the shadow point tool, with BRUNDAX as its name in failure reports.
 */
#include "platform/program.h"
#include "shadow/shadow_point_tool.h"

int main() {
    return sundial::runProgram("BRUNDAX", sundial::runShadowPointTool);
}
