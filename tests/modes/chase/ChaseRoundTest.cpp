/*
 * Plays whole rounds on both maps from a fixed random seed and checks how the round fills, how it
 * ends for a player who stands still, and what an unload gives back. Each case enters a map
 * through the shared fixture, lets simulated time run and reads the map's lists. The seed is set
 * before Enter, so that the draws made on entering repeat from run to run.
 */
#include "ChaseFixture.h"

#include "modes/chase/bots/TTBotBehavior.h"

#include "shell/manager/UIManager.h"

#include "framework/core/FastPoolManager.h"

#include <gtest/gtest.h>

#include <set>

using namespace chasetest;

namespace {

// The parameter is the map number handed to Enter and Leave.
class ChaseRound : public ChaseWorld, public ::testing::WithParamInterface<int> {};

// Seeded as the end-to-end runs are: the round fills up and a player who stands still is caught.
TEST_P(ChaseRound, ThreeMonstersTenRoutedBotsAndAStillPlayerCaughtWithin45Seconds) {
    const int map = GetParam();
    engine::Random::InitState(1);
    ASSERT_TRUE(Enter(map));
    // The names and their order depend on the seed, so a change in how many random numbers are
    // drawn before this point can break this line.
    EXPECT_TRUE(h.Logged("MapTungTungController: Spawned monsters: TralaleloTralala, RozaRoviZizav, "
                         "BOMBARDIROCROCODILO"));
    EXPECT_FALSE(h.Logged("Expected 3", engine::LogLevel::Error));
    FirstPersonController* player = Player();
    ASSERT_NE(player, nullptr);
    EXPECT_NEAR(engine::Distance(player->transform()->position(), Map()->playerStartPos->position()), 0,
                0.2f);
    EXPECT_EQ(Map()->activeMonsters.size(), 3u);
    EXPECT_EQ(Map()->activeBoosters.size(), 10u);

    h.StepSeconds(6); // ten bots, 0.5 s apart
    ASSERT_EQ(Map()->activeAIs.size(), 10u);
    int routed = 0;
    for (const auto& bot : Map()->activeAIs)
        if (bot && bot->CurrentRouteIndex() >= 0) ++routed;
    EXPECT_EQ(routed, 10);
    // With at most two bots to a route, ten routed bots need at least five routes.
    for (const auto& [route, count] : Map()->routeAssignments)
        EXPECT_LE(count, 2) << route;

    // The limit counts steps: 60 * 40 is 40 s at 60 steps a second, on top of the 6 s already
    // played.
    ASSERT_TRUE(h.StepUntil([&] { return player->_isDead; }, 60 * 40)) << "still alive after 45 s";
    // The results open some time after the death, not in the same step.
    h.StepSeconds(2.1);
    EXPECT_TRUE(shell::UIManager::Instance()->chaseModeLosePanel->IsVisible()) << "the results are open";
    EXPECT_FALSE(h.Logged("play_level"));
}

// Everything the map took from the pool is back once after the unload, and the next round fills up again.
TEST_P(ChaseRound, EachPooledObjectGoesBackOnceAfterTheUnload) {
    const int map = GetParam();
    engine::Random::InitState(2);
    ASSERT_TRUE(Enter(map));
    h.StepSeconds(8);
    std::set<int> out;
    for (const auto& m : Map()->activeMonsters)
        out.insert(m->gameObject()->GetInstanceID());
    for (const auto& b : Map()->activeAIs)
        out.insert(b->gameObject()->GetInstanceID());
    for (const auto& b : Map()->activeBoosters)
        out.insert(b->gameObject()->GetInstanceID());
    // The references are collected before the unload, because the map and its lists are gone
    // afterwards. The objects themselves must outlive the map, inactive in the pool.
    std::vector<engine::Ref<engine::GameObject>> objects;
    for (const auto& m : Map()->activeMonsters)
        objects.emplace_back(m->gameObject());
    for (const auto& b : Map()->activeAIs)
        objects.emplace_back(b->gameObject());
    for (const auto& b : Map()->activeBoosters)
        objects.emplace_back(b->gameObject());
    // Cleared here so that the log checks below see only what the unload wrote.
    h.ClearLogs();
    Leave(map);
    EXPECT_EQ(Map(), nullptr);
    for (const auto& go : objects) {
        ASSERT_TRUE(go);
        EXPECT_FALSE(go->activeSelf()) << go->name;
    }
    EXPECT_FALSE(h.Logged("already", engine::LogLevel::Warning)); // no second give-back
    EXPECT_FALSE(h.Logged("already", engine::LogLevel::Error));

    ASSERT_TRUE(Enter(map));
    EXPECT_EQ(Map()->activeBoosters.size(), 10u);
    EXPECT_EQ(Map()->activeMonsters.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(BothMaps, ChaseRound, ::testing::Values(1, 2));

} // namespace
