// Each authored map, headless: standing still loses, the straight walk up the stair wins, racers on
// correct paths live and those on wrong ones burn.
#include "LavaFixture.h"

#include "shell/ui/Joystick.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <map>

namespace lavatest {
namespace {

class Maps : public LavaFixture, public ::testing::WithParamInterface<int> {
protected:
    // The result of Find is dereferenced unchecked, so the test parameter must be the number of an
    // existing map.
    const LavaMapData& Data() const { return *LavaMapData::Find("LM_Map_" + std::to_string(GetParam())); }
    // Seconds from the start to the timer's win.
    double RoundSeconds() const {
        // The opening countdown is not part of the sum, because StepToStart has already waited it
        // out. For map 1 this gives 5 + 10 + 3 = 18 s.
        return Data().timeLavaWaitForRise + Data().timeLavaRise + LavaMode::Lava::kGraceSeconds;
    }
};

TEST_P(Maps, StandingStillOnTheFloorBurnsBeforeTheTimerEnds) {
    OpenMap(GetParam());
    ASSERT_TRUE(StepToStart());
    ASSERT_TRUE(
        h.StepUntil([&] { return Controller()->IsEnded(); }, static_cast<int>(60 * (RoundSeconds() + 1))));
    EXPECT_FLOAT_EQ(Hp(), 0);
    EXPECT_TRUE(ThePlayer()->isDie);
}

TEST_P(Maps, TheStraightWalkUpTheStairWinsAndOnlyTheRacersOnCorrectPathsLive) {
    OpenMap(GetParam());
    ASSERT_TRUE(StepToStart());
    // Which racers hold a correct path is noted while all ten are alive. The pointers are kept as
    // well, since a later LiveBots would leave out the burnt ones that the final check needs.
    std::map<const LMEnemy*, bool> onCorrect;
    const std::vector<LMEnemy*> bots = LiveBots();
    for (LMEnemy* e : bots) {
        bool correct = false;
        for (const auto& p : Enemies()->_listPathCorrect)
            correct |= p == e->Waypoints();
        onCorrect[e] = correct;
    }
    EXPECT_EQ(bots.size(), 10u);
    const engine::Vector3 start = ThePlayer()->transform()->position();
    ThePlayer()->Joystick->input = {0, 1};
    h.StepSeconds(4);
    ThePlayer()->Joystick->input = {0, 0};
    const engine::Vector3 end = ThePlayer()->transform()->position();
    // 12.5 m in 4 s is an average of about 3.1 m/s, which bounds how far the stair may lie from
    // the start.
    EXPECT_LE(engine::Distance(start, end), 12.5f);
    // Safe blocks reach at least 1 m above the lava's final height, so 0.9 leaves a tenth of a
    // metre of tolerance.
    EXPECT_GT(end.y, Data().lavaTargetHeight + 0.9f) << "on the safe block";

    ASSERT_TRUE(
        h.StepUntil([&] { return Controller()->IsEnded(); }, static_cast<int>(60 * (RoundSeconds() + 1))));
    EXPECT_GT(Hp(), 0);
    EXPECT_FALSE(ThePlayer()->isDie);
    for (LMEnemy* e : bots)
        EXPECT_EQ(!e->IsDead(), onCorrect[e])
            << "racer " << e->transform()->position().x << "," << e->transform()->position().y << ","
            << e->transform()->position().z << (onCorrect[e] ? " correct" : " wrong");
}

// The end of Range is exclusive, so this runs maps 1 to 8.
INSTANTIATE_TEST_SUITE_P(EachMap, Maps, ::testing::Range(1, 9),
                         [](const auto& info) { return "LM_Map_" + std::to_string(info.param); });

} // namespace
} // namespace lavatest
