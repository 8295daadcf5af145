#include "platform/program.h"
#include "simulation/horizontal_simulation.h"

int main() {
    return sundial::runProgram("KALDEMIS", sundial::runHorizontalSimulation);
}
