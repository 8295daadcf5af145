#include "platform/program.h"
#include "almanac/almanac.h"

int main() {
    return sundial::runProgram("TORVANEK", sundial::runSunMoonAlmanac);
}
