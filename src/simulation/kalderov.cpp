#include "platform/program.h"
#include "simulation/vertical_simulation.h"

int main() {
    return sundial::runProgram("KALDEROV", sundial::runVerticalSimulation);
}
