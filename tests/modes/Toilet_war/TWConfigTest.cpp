/*
 * Checks how a toilet-war level number becomes a scene name and a boss's hit points, with level
 * numbers outside the list and with empty or malformed config data.
 */
#include "modes/Toilet_war/BotTw/AIBoss/TwBossToiletController.h"
#include "modes/Toilet_war/Data/TWConfig.h"

#include "engine/core/Log.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using Toilet_war::TWConfig;

TEST(TWConfig, LevelsWalkTheSceneListAndWrapBothWays) {
    engine::testing::Harness h;
    TWConfig config;
    config.listIndexScene = {"A", "B", "C", "D"};
    // (level - 1) mod 4, kept non-negative: level 0 is the last scene, -1 the one before.
    const struct {
        int level;
        const char* scene;
    } cases[] = {{-1, "C"}, {0, "D"}, {1, "A"}, {2, "B"}, {3, "C"}, {4, "D"},
                 {5, "A"},  {6, "B"}, {7, "C"}, {8, "D"}, {9, "A"}};
    // By the rule above, level -1 gives -2 mod 4 = 2, "C", where C++'s own remainder would be -2;
    // level 9 gives 0, "A".
    for (const auto& c : cases)
        EXPECT_EQ(config.SceneForLevel(c.level), c.scene) << "level " << c.level;
    EXPECT_FALSE(h.Logged("listIndexScene", engine::LogLevel::Error));
}

TEST(TWConfig, AnEmptyOrMissingListNamesNoSceneAndSaysSo) {
    engine::testing::Harness h;
    EXPECT_EQ(TWConfig{}.SceneForLevel(1), "");
    EXPECT_TRUE(h.Logged("listIndexScene is null or empty!", engine::LogLevel::Error));

    // An entry that is no string is dropped and its neighbours close up; a value that is no array
    // gives an empty list.
    const TWConfig broken =
        TWConfig::FromJson(nlohmann::ordered_json::parse(R"({"listIndexScene": ["A", 3, "B"]})"));
    EXPECT_EQ(broken.listIndexScene, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(TWConfig::FromJson(nlohmann::ordered_json::parse(R"({"listIndexScene": "A"})"))
                    .listIndexScene.empty());
}

TEST(TWConfig, BossHpGrowsWithTheLevelFromTwoToSeven) {
    // This is level + 1 held between 2 and 7: level 0 is raised from 1 to 2, level 7 lowered from
    // 8 to 7.
    const int expected[] = {2, 2, 3, 4, 5, 6, 7, 7, 7, 7}; // levels 0..9
    for (int level = 0; level <= 9; ++level)
        EXPECT_EQ(Toilet_war::TwBossToiletController::GetHpByLevel(level), expected[level])
            << "level " << level;
}
