/*
 * Checks that refused and repeated answers leave no trace on the screen. A case holds a program,
 * the opening answers common to both runs, a detour and the direct way to the same end. Both runs
 * are played, and the screens at their last questions must carry the same text.
 */
#include <gtest/gtest.h>

#include "almanac/almanac.h"
#include "shadow/shadow_point_tool.h"
#include "shadow/wall_angle_tool.h"
#include "support/script.h"
#include "tables/construction_tables.h"

namespace sundial {
namespace {

// Gives the tables the signature that the case table below stores, since `runConstructionTables`
// also wants an edition.
void runZeblota(Console& console) {
    runConstructionTables(console, Edition::printer);
}

TEST(Detours, EndOnTheSameScreenAsTheLastAnswersGivenAtOnce) {
    const ScratchFolder folder;
    const std::string overlong(255, 'x');  // runs on over three more rows
    const Answers wall{"Firenze", "", "90", "100"};
    const Answers rod{"Firenze", "", "200"};
    const Answers rodAndDate = rod + Answers{"21,3,2026"};
    // In the first case -126 is measured, `s` asks for another measurement and 11,0,0 is typed
    // again, so the direct way is just 11,0,0 and the last answer.
    const struct {
        void (*program)(Console&);
        Answers opening;
        Answers detour;
        Answers direct;
    } cases[] = {
        {runWallAngleTool, rodAndDate, {"11,0,0", "-126", "s", "11,0,0", ""}, {"11,0,0", ""}},
        {runWallAngleTool, rodAndDate, {"15,30,45", "-126", "s", "9,0,0", "24"}, {"9,0,0", "24"}},
        {runWallAngleTool, rodAndDate, {"11,0,0", "-32,5", "-32,50", overlong, "-32"}, {"11,0,0", "-32"}},
        {runWallAngleTool, rodAndDate, {"11,0,0", "5", "s,n", "s", overlong, "9,0,0", "7"}, {"9,0,0", "7"}},
        {runWallAngleTool, rod, {"21/03/2026", "1,3,2026"}, {"1,3,2026"}},
        {runShadowPointTool, wall, {"11,30", "12,30,0", "21/3/2026", "22,3,2026"}, {"12,30,0", "22,3,2026"}},
        {runShadowPointTool, wall, Answers(12, overlong) + Answers{"9,0,0", "1,3,2026"}, {"9,0,0", "1,3,2026"}},
        {runShadowPointTool, {}, {"Tr", "n", "n", "", "Casa"}, {"Casa", "", "Casa"}},
        {runZeblota, {"2026", "Rossi"}, {"Tr", "n", ""}, {"Tri", ""}},
        {runZeblota, {"2026", "Rossi"}, {"Casa", "n", "Roma", ""}, {"Roma", ""}},
        {runSunMoonAlmanac, {"21,03,2026"}, {"Roma", "n", "", "Casa"}, {"Casa", "", "Casa"}},
    };
    for (const auto& [program, opening, detour, direct] : cases) {
        const Screen screen = play(program, opening + detour).questions.back();
        EXPECT_EQ(screenText(screen), screenText(play(program, opening + direct).questions.back()));
        // The comparison above is of text alone. The last column shows whether rows that the
        // detour scrolled or cleared still have the blue background.
        for (int row = 1; row <= 25; ++row) EXPECT_EQ(cellAt(screen, row, 80).background, blue) << row;
    }
}

}  // namespace
}  // namespace sundial
