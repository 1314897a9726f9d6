/*
 * Checks the plain rules for milestones, prompts and versions, which need no running game.
 */
#include "game/controller/LevelRules.h"

#include <gmock/gmock.h>

namespace Velmora::LevelRules {
namespace {

TEST(LevelRules, MilestonesThinOut)
{
    for (const int level : {0, 7, 10, 15, 30, 40, 100, 200, 1000, 2000}) {
        EXPECT_TRUE(IsMilestone(level)) << level;
    }
    for (const int level : {11, 14, 35, 110, 150, 1100}) {
        EXPECT_FALSE(IsMilestone(level)) << level;
    }
}

TEST(LevelRules, TheFollowOfferComesOnListedLevelsAndAfterThemToThoseWhoMissedIt)
{
    // The list counts from 1 and the index from 0, so 62 is level 63. A listed level asks again
    // even if the player was asked before; past the last number only those not yet asked are due.
    // The x is passed over.
    for (const auto& [index, wasAsked, isDue] : {std::tuple{62, true, true},
                                                 {63, false, false},
                                                 {375, false, false},
                                                 {376, true, true},
                                                 {377, false, true},
                                                 {377, true, false}}) {
        EXPECT_EQ(IsPromptDue("63, 183, x, 377", index, wasAsked), isDue) << index;
    }
    EXPECT_FALSE(IsPromptDue("x", 5, false));
}

TEST(LevelRules, VersionsCompareByNumber)
{
    EXPECT_TRUE(IsOlder("1.1.8", "1.1.9"));
    EXPECT_FALSE(IsOlder("1.1.9", "1.1.9"));
    // Compared as text, 1.1.10 would come before 1.1.9.
    EXPECT_FALSE(IsOlder("1.1.10", "1.1.9"));
}

}  // namespace
}  // namespace Velmora::LevelRules
