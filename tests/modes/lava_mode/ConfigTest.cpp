// The mode's configuration and maps as authored, and what a broken one falls back to.
#include "LavaFixture.h"

#include "modes/lava_mode/data/LMConfig.h"

#include <gtest/gtest.h>

namespace lavatest {
namespace {

TEST(LavaConfig, TheAuthoredSectionHoldsTheEightMapsTheRacersAndTheirStats) {
    engine::testing::Harness h;
    shell::GameManager* gm = shelltest::MakeGameManager();
    const LMConfig c = LMConfig::FromJson(gm->GameConfig.LMConfig);
    ASSERT_EQ(c.ListMap().size(), 8u);
    EXPECT_EQ(c.ListMap()[0].Name, "Rope Bridge");
    EXPECT_EQ(c.ListMap()[7].Name, "Space");
    EXPECT_EQ(c.TotalEnemy(), 10);
    EXPECT_EQ(c.EnemyInfo().HP, 50);
    EXPECT_FLOAT_EQ(c.EnemyInfo().MovementSpeed, 4.5f);
    EXPECT_FLOAT_EQ(c.EnemyInfo().JumpForce, 1.5f);
    EXPECT_FLOAT_EQ(c.EnemyInfo().ClimbSpeed, 3);
    EXPECT_FALSE(h.Logged("LMConfig", engine::LogLevel::Error));
}

TEST(LavaConfig, ABrokenSectionIsReportedAndEveryPartFallsBackOnItsDefault) {
    engine::testing::Harness h;
    // One map is given, so entry 0 keeps its name and the gaps are filled by position: index 5
    // becomes "Map 6". A string where the racer's stats belong gives the default 50 health, while
    // -3 racers become 0 and not the authored 10.
    const LMConfig c = LMConfig::FromJson(nlohmann::ordered_json::parse(
        R"({"_listMap": [{"Avt": "a", "Name": "Only"}], "_enemyInfo": "none", "_totalEnemy": -3})"));
    ASSERT_EQ(c.ListMap().size(), 8u) << "the vote always has eight maps to deal";
    EXPECT_EQ(c.ListMap()[0].Name, "Only");
    EXPECT_EQ(c.ListMap()[5].Name, "Map 6");
    EXPECT_EQ(c.TotalEnemy(), 0);
    EXPECT_EQ(c.EnemyInfo().HP, 50);
    EXPECT_TRUE(h.Logged("holds 1 maps, not 8", engine::LogLevel::Error));
    EXPECT_TRUE(h.Logged("_totalEnemy", engine::LogLevel::Error));
}

// Each map as the layout promises: floor and lava, safe blocks above the lava's reach, ten spawn points,
// four correct and ten wrong paths.
TEST(LavaConfig, EveryMapHasItsFloorLavaBlocksSpawnPointsAndPaths) {
    engine::testing::Harness h;
    ASSERT_EQ(LavaMapData::All().size(), 8u);
    for (int n = 1; n <= 8; ++n) {
        const LavaMapData* m = LavaMapData::Find("LM_Map_" + std::to_string(n));
        ASSERT_TRUE(m) << n;
        EXPECT_EQ(m->spawnPoints.size(), 10u) << n;
        EXPECT_EQ(m->pathsCorrect.size(), 4u) << n;
        EXPECT_EQ(m->pathsWrong.size(), 10u) << n;
        EXPECT_GE(m->lavaTargetHeight, 2.5f);
        EXPECT_LE(m->lavaTargetHeight, 4.f);
        EXPECT_EQ(m->timeReady, 3);
        EXPECT_GE(m->timeLavaRise, 10);
        EXPECT_LE(m->timeLavaRise, 15);
        int safe = 0;
        // rfind with position 0 can match only at the start of the name, so this is a prefix test.
        // A box's top is its centre plus half its height; with lava rising to 2.5 that top must be
        // at 3.5 or higher.
        for (const LavaMapData::Box& b : m->boxes)
            if (b.name.rfind("SafeBlock", 0) == 0) {
                ++safe;
                EXPECT_GE(b.centre.y + b.size.y / 2, m->lavaTargetHeight + 1) << b.name << " of " << n;
            }
        EXPECT_GE(safe, 2);
        EXPECT_LE(safe, 4);
    }
    EXPECT_FALSE(h.Logged("maps.json", engine::LogLevel::Error));
}

class Spawning : public LavaFixture {};

// Read literally the spawner would index past its lists; it stops with the map's name instead.
TEST_F(Spawning, StopsWithAnErrorNamingTheMapWhenItsPointsOrWrongPathsRunOut) {
    OpenMap(1);
    // The lava is held down because LiveBots leaves out dead racers, and a burnt one would spoil
    // the counts below.
    TheLava()->_isRise = false;
    // Ten racers 0.3 s apart need about 3 s, so the first full spawn is over before its racers are
    // cleared away.
    h.StepSeconds(3.5);
    Enemies()->DestroyAllEnemy();
    Enemies()->_listSpawnEnemyPoint.resize(3);
    Enemies()->StartSpawn(Controller());
    h.StepSeconds(3.5);
    EXPECT_EQ(LiveBots().size(), 3u);
    EXPECT_TRUE(h.Logged("LMEnemyManager on LM_Map_1: 3 spawn points for 10 bots", engine::LogLevel::Error));

    Enemies()->DestroyAllEnemy();
    // Shrinking to one point and growing back to ten fills the list with copies of the first.
    // There are then enough points again, so only the paths can run out.
    Enemies()->_listSpawnEnemyPoint.resize(1);
    Enemies()->_listSpawnEnemyPoint.resize(10, Enemies()->_listSpawnEnemyPoint[0]);
    // Without correct paths each racer needs a wrong one. Racers 0 and 1 take the two that are
    // left and racer 2 finds none, which is why the message says bot 2: it counts from zero.
    Enemies()->_listPathCorrect.clear();
    Enemies()->_listPathWrong.resize(2);
    Enemies()->StartSpawn(Controller());
    h.StepSeconds(3.5);
    EXPECT_EQ(LiveBots().size(), 2u);
    EXPECT_TRUE(
        h.Logged("LMEnemyManager on LM_Map_1: the 2 wrong paths ran out at bot 2", engine::LogLevel::Error));
}

} // namespace
} // namespace lavatest
