/*
 * Runs the almanac of Sun and Moon under the program name TORVANEK.
 */
#include "almanac/almanac.h"
#include "platform/program.h"

int main() {
    return sundial::runProgram("TORVANEK", sundial::runSunMoonAlmanac);
}
