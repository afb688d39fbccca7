// The racers: path choice, the lava drain, hops, deaths and the pool.
#include "LavaFixture.h"

#include "modes/lava_mode/bots/LMEnemyStateMachine.h"
#include "modes/lava_mode/bots/states/IdleState.h"
#include "modes/lava_mode/bots/states/JumpState.h"
#include "modes/lava_mode/bots/states/RunState.h"
#include "modes/lava_mode/bots/states/ClimbState.h"
#include "modes/lava_mode/bots/states/VictoryState.h"

#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lavatest {
namespace {

class Bots : public LavaFixture {
protected:
    // Waits out the spawning (ten bots 0.3 s apart).
    void Spawned() { h.StepSeconds(LMEnemyManager::kSpawnInterval * 10 + 0.2); }
    static int IndexIn(const std::vector<LMEnemyManager::Path>& paths, const LMEnemy& e) {
        for (std::size_t i = 0; i < paths.size(); ++i)
            if (paths[i] == e.Waypoints()) return static_cast<int>(i);
        return -1;
    }
    // Lifts the lava so that its top stands `top` metres above the floor.
    void LavaTop(float top) {
        TheLava()->Stop();
        TheLava()->SetBurning(true);
        TheLava()->transform()->SetPosition(World({0, top - layout::kLavaThickness / 2, 0}));
    }
};

// At most the four correct paths, each once and in order; the others wrong, in the list's order.
TEST_F(Bots, EachBotTakesACorrectPathOnHeadsWhileThereAreAnyElseTheNextWrongOne) {
    OpenMap(1);
    TheLava()->_isRise = false; // the deals take longer than the wait
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        engine::Random::InitState(seed);
        if (seed > 1) Enemies()->StartSpawn(Controller());
        Spawned();
        const std::vector<LMEnemy*> bots = LiveBots();
        ASSERT_EQ(bots.size(), 10u) << "seed " << seed;
        int correct = 0, wrong = 0;
        for (LMEnemy* e : bots) {
            const int c = IndexIn(Enemies()->_listPathCorrect, *e),
                      w = IndexIn(Enemies()->_listPathWrong, *e);
            if (c >= 0)
                EXPECT_EQ(c, correct++) << "seed " << seed;
            else
                EXPECT_EQ(w, wrong++) << "seed " << seed;
            EXPECT_EQ(e->Info().HP, 50) << "a reused bot starts at full health";
        }
        EXPECT_LE(correct, 4);
        EXPECT_EQ(correct + wrong, 10);
        Enemies()->DestroyAllEnemy();
        EXPECT_TRUE(Enemies()->ListEnemy().empty());
        h.Step();
    }
    EXPECT_FALSE(h.Logged("given back twice", engine::LogLevel::Warning));
}

// 10 health every 0.2 s in the lava, with a hop each time; a bot whose health is gone leaves for the pool.
TEST_F(Bots, LavaCostsTenAStepAndABotWithThirtyIsGoneAtTheThirdStep) {
    OpenMap(1);
    ASSERT_TRUE(StepToStart());
    LMEnemy* bot = LiveBots().front();
    bot->Info().HP = 30;
    LavaTop(0.3f);
    std::vector<int> seen{30};
    const engine::Ref<LMEnemy> ref(bot);
    ASSERT_TRUE(h.StepUntil(
        [&] {
            if (ref && ref->Info().HP != seen.back()) seen.push_back(ref->Info().HP);
            return !ref->gameObject()->activeSelf();
        },
        60 * 10));
    EXPECT_EQ(seen, (std::vector<int>{30, 20, 10, 0}));
    EXPECT_TRUE(ref->IsDead());
    EXPECT_EQ(std::count_if(Enemies()->ListEnemy().begin(), Enemies()->ListEnemy().end(),
                            [&](const auto& e) { return e.get() == bot; }),
              0);
}

TEST_F(Bots, AfterLavaDeathsTheRoundsEndPoolsEachBotOnceAndTheNextRoundStartsThemFull) {
    OpenMap(1);
    ASSERT_TRUE(StepToStart());
    LavaTop(0.3f);
    h.StepSeconds(6);
    EXPECT_TRUE(LiveBots().empty()) << "every bot on the floor burnt";
    Enemies()->DestroyAllEnemy();
    h.Step();
    EXPECT_FALSE(h.Logged("given back twice", engine::LogLevel::Warning));
    TheLava()->ResetToStart();
    Enemies()->StartSpawn(Controller());
    Spawned();
    for (LMEnemy* e : LiveBots()) {
        EXPECT_EQ(e->Info().HP, 50);
        EXPECT_FALSE(e->IsInLava());
    }
}

TEST_F(Bots, ABotThatLeavesTheLavaKeepsItsLoweredHealth) {
    OpenMap(1);
    ASSERT_TRUE(StepToStart());
    LMEnemy* bot = LiveBots().front();
    LavaTop(0.3f);
    ASSERT_TRUE(h.StepUntil([&] { return bot->Info().HP < 50; }, 60 * 3));
    TheLava()->ResetToStart(); // back under the floor: the contact ends
    ASSERT_TRUE(h.StepUntil([&] { return !bot->IsInLava(); }, 10));
    h.StepSeconds(LMEnemy::kLavaDrainStep); // a drain step under way when it left still lands
    const int outside = bot->Info().HP;
    EXPECT_LT(outside, 50);
    h.StepSeconds(2);
    EXPECT_EQ(bot->Info().HP, outside);
    EXPECT_FALSE(bot->IsDead());
}

// A hop takes off at sqrt(2 JumpForce |g|), keeping the agent's ground speed.
TEST_F(Bots, AHopTakesOffAtTheSpeedItsHeightNeeds) {
    EXPECT_FLOAT_EQ(JumpState::TakeOffSpeed(1.5f, -9.81f), std::sqrt(2 * 1.5f * 9.81f));
    OpenMap(1);
    ASSERT_TRUE(StepToStart());
    h.StepSeconds(0.5);
    LMEnemy* bot = LiveBots().front();
    bot->Machine().ChangeState(bot->Machine().JumpState());
    h.StepUntil([&] { return !bot->Agent()->enabled(); }, 10);
    EXPECT_NEAR(bot->Rigi()->velocity().y, JumpState::TakeOffSpeed(1.5f, engine::Physics::gravity().y), 0.5f);
    EXPECT_FALSE(bot->Agent()->enabled());
    ASSERT_TRUE(
        h.StepUntil([&] { return bot->Machine().CurrentState() != bot->Machine().JumpState(); }, 120));
    EXPECT_EQ(bot->Machine().CurrentState(), bot->Machine().RunState()) << "a landing runs on";
}

TEST_F(Bots, AtTheRoundsEndTheBotsWithHealthCelebrate) {
    OpenMap(1);
    ASSERT_TRUE(StepToStart());
    h.StepSeconds(1);
    LMEnemy* dead = LiveBots().back();
    dead->Info().HP = 0;
    Controller()->EndGame(true);
    for (LMEnemy* e : LiveBots())
        if (e != dead) {
            EXPECT_EQ(e->Machine().CurrentState(), static_cast<IState*>(e->Machine().VictoryState()));
        }
    EXPECT_NE(dead->Machine().CurrentState(), static_cast<IState*>(dead->Machine().VictoryState()));
}

} // namespace
} // namespace lavatest

namespace lavatest {
namespace {

struct RunCase {
    const char* name;
    int hp;
    bool climb;     // touching a ladder
    bool jumpDue;   // the hop timer has run out
    float nextRise; // metres between the bot and the waypoint after the current one; < 0: none
    const char* state;
    int waypoint; // the current waypoint after the step
};

class RunStep : public Bots, public ::testing::WithParamInterface<RunCase> {};

// The first rule that applies; the bot stands on its current waypoint.
TEST_P(RunStep, TheFirstRuleThatAppliesWins) {
    const RunCase c = GetParam();
    OpenMap(1);
    TheLava()->_isRise = false;
    ASSERT_TRUE(StepToStart());
    h.StepSeconds(1);
    LMEnemy* bot = nullptr;
    for (LMEnemy* e : LiveBots())
        if (!bot && e->Agent()->enabled() && e->Agent()->isOnNavMesh()) bot = e;
    ASSERT_TRUE(bot);
    const engine::Vector3 here = bot->Agent()->nextPosition();
    std::vector<engine::Ref<engine::Transform>> path{engine::GameObject::Create("here")->transform()};
    path[0]->SetPosition(here);
    if (c.nextRise >= 0) {
        path.emplace_back(engine::GameObject::Create("next")->transform());
        path[1]->SetPosition(here + engine::Vector3(3, c.nextRise, 0));
    }
    bot->SetPath(path);
    bot->Machine().ChangeState(bot->Machine().RunState());
    RunState* run = bot->Machine().RunState();
    run->SetClimb(c.climb);
    run->SetJumpDue(c.jumpDue);
    bot->Info().HP = c.hp;
    run->Update();
    const IState* s = bot->Machine().CurrentState();
    const std::string state = s == bot->Machine().RunState()     ? "Run"
                              : s == bot->Machine().ClimbState() ? "Climb"
                              : s == bot->Machine().JumpState()  ? "Jump"
                              : s == bot->Machine().IdleState()  ? "Idle"
                                                                 : "other";
    EXPECT_EQ(state, c.state);
    EXPECT_EQ(bot->CurrentWaypoint(), c.waypoint);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunStep,
    ::testing::Values(RunCase{"NoHealthDoesNothing", -10, true, true, 0, "Run", 0},
                      RunCase{"AtALadderClimbs", 50, true, true, 0, "Climb", 1},
                      RunCase{"ADueHopToALevelWaypointJumpsAndCountsItReached", 50, false, true, 0, "Jump",
                              1},
                      RunCase{"ADueHopBelowAHighWaypointWaitsAndArrives", 50, false, true, 2, "Run", 1},
                      RunCase{"ArrivingAtTheLastWaypointStands", 50, false, false, -1, "Idle", 1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lavatest
