// The ambient bots on a small mesh of their own: a floor for land, an island for water, a jump link
// between them.
#include "modes/Rezuv_Haven/Bots/AquaBotState.h"
#include "modes/Rezuv_Haven/Bots/GardenBotState.h"
#include "modes/Rezuv_Haven/MapSetUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/Nav.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Rezuv_Haven;
using engine::Vector3;

// Each end lies 0.7 or less inside its ground: the land ends at x = 10 and the water begins at x =
// 13, so the link spans a gap with no ground under it.
constexpr Vector3 kLinkOnLand{9.3f, 0, 0}, kLinkInWater{13.7f, 0, 0};

// Collider and mesh source get the same size, so what a body stands on matches what an agent walks
// on. A centre at y = -0.1 with height 0.2 puts the top at 0, the height the test points use.
void Ground(const char* name, Vector3 centre, Vector3 size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(centre);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    auto* source = go->AddComponent<engine::NavMeshSource>();
    source->size = size;
}

void BuildPond(engine::Scene) {
    Ground("Land", {0, -0.1f, 0}, {20, 0.2f, 20});
    Ground("Water", {16, -0.1f, 0}, {6, 0.2f, 6});
    auto* link = engine::GameObject::Create("Jump")->AddComponent<engine::OffMeshLink>();
    link->startPoint = kLinkOnLand;
    link->endPoint = kLinkInWater;
    engine::GameObject::Create("Nav")->AddComponent<engine::NavMeshSurface>();
}

class HavenBots : public ::testing::Test {
protected:
    engine::testing::Harness h;

    void SetUp() override {
        engine::Random::InitState(1);
        h.SetBuildTable({{0, "Pond", BuildPond}});
        h.LoadScene("Pond");
    }
    // The script is static, so without this a test that stops at a failed ASSERT would leave its
    // draws to the next one.
    void TearDown() override { engine::Random::ClearScript(); }

    static std::vector<engine::Ref<engine::Transform>> Points(const char* prefix, std::vector<Vector3> at) {
        std::vector<engine::Ref<engine::Transform>> points;
        for (const Vector3& p : at) {
            engine::GameObject* go = engine::GameObject::Create(prefix + std::to_string(points.size()));
            go->transform()->SetPosition(p);
            points.push_back(go->transform());
        }
        return points;
    }
    // The component's fields are filled before the caller steps a frame, so the bot's first update
    // finds its agent and both point lists.
    AquaBotState* Swimmer(Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create("AquaBot");
        go->transform()->SetPosition(at);
        auto* bot = go->AddComponent<AquaBotState>();
        bot->agent = go->AddComponent<engine::NavMeshAgent>();
        bot->listPosSwimMove = Points("Land", {{-6, 0, -6}, {-6, 0, 6}, {6, 0, 6}, {0, 0, -6}});
        // All four lie on the island, which covers x from 13 to 19 and z from -3 to 3.
        bot->listPosSwim =
            Points("Swim", {{15, 0, -1.5f}, {17.5f, 0, 1.5f}, {17.5f, 0, -1.5f}, {15, 0, 1.5f}});
        return bot;
    }
    GardenBotState* Gardener(Vector3 at, MapSetUp* setUp) {
        engine::GameObject* go = engine::GameObject::Create("GardenBot");
        go->transform()->SetPosition(at);
        auto* capsule = go->AddComponent<engine::CapsuleCollider>();
        // Height 1.6 around a centre at 0.8 puts the capsule's foot at the object's origin, so a
        // bot placed at y = 0 stands on the ground.
        capsule->SetHeight(1.6f);
        capsule->SetCenter({0, 0.8f, 0});
        auto* body = go->AddComponent<engine::Rigidbody>();
        // Kinematic while the agent moves the bot; the hop switches this off and back on.
        body->SetIsKinematic(true);
        body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        auto* bot = go->AddComponent<GardenBotState>();
        bot->rb = body;
        bot->navMeshAgent = go->AddComponent<engine::NavMeshAgent>();
        bot->mapSetUp = setUp;
        return bot;
    }
    MapSetUp* GardenPoints() {
        auto* setUp = engine::GameObject::Create("MapSetUp")->AddComponent<MapSetUp>();
        setUp->SetEnabled(false); // its traffic has no part here
        for (const auto& p : Points("Garden", {{-7, 0, 0}, {7, 0, 7}, {0, 0, -7}}))
            setUp->listPosGardenMove.push_back(p);
        return setUp;
    }
};

// Each frame's state by name, a new entry whenever it changes.
template <class Bot> struct Trace {
    std::vector<std::string> states;
    void Note(const char* name) {
        // Comparing with a std::string compares the text, not the pointer. Frames reading move,
        // move, jump leave the two entries move and jump.
        if (states.empty() || states.back() != name) states.push_back(name);
    }
};

// The current state is a pointer to one of the state objects the bot holds, so identity tells
// which one it is.
const char* NameOf(const AquaBotState& bot) {
    if (bot.aquaState == bot.idleState.get()) return "idle";
    if (bot.aquaState == bot.moveState.get()) return "move";
    if (bot.aquaState == bot.swimMoveState.get()) return "swim";
    if (bot.aquaState == bot.swimStopState.get()) return "rest";
    if (bot.aquaState == bot.jumpState.get()) return "jump";
    return "none";
}

// Over several seeds: idle 1 or 2 s, one or two land points, the first water point over the jump link,
// then swimming and resting in the water for good.
TEST_F(HavenBots, ASwimmerWalksOneOrTwoLandPointsJumpsInAndSwimsAndRestsThere) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        engine::Random::InitState(seed);
        AquaBotState* bot = Swimmer({0, 0, 0});
        h.Step(1);
        ASSERT_STREQ(NameOf(*bot), "idle");
        const int idle = bot->idleState->indexRandom;
        EXPECT_TRUE(idle == 1 || idle == 2) << idle;
        // The drawn number is also the idle time in seconds. The two steps straddle its end: with
        // 2, the bot must still idle at about 1.9 s and be walking at about 2.1 s.
        h.StepSeconds(idle - 0.1);
        EXPECT_STREQ(NameOf(*bot), "idle") << "seed " << seed;
        h.StepSeconds(0.2);
        ASSERT_STREQ(NameOf(*bot), "move");
        const int walks = bot->moveState->numberMove;
        EXPECT_TRUE(walks == 1 || walks == 2) << walks;
        std::vector<engine::Transform*> landTargets;
        Trace<AquaBotState> trace;
        const engine::Ref<AquaBotState> ref(bot);
        ASSERT_TRUE(h.StepUntil(
            [&] {
                trace.Note(NameOf(*ref));
                engine::Transform* t = ref->currentTarget.get();
                // A target is recorded when it differs from the last one, so the later count
                // equals numberMove only if two walks in a row go to different points.
                if (ref->TargetIs(ref->listPosSwimMove) && (landTargets.empty() || landTargets.back() != t))
                    landTargets.push_back(t);
                return trace.states.back() == std::string("rest");
            },
            60 * 60))
            << "seed " << seed;
        EXPECT_EQ(static_cast<int>(landTargets.size()), walks) << "seed " << seed;
        // The trace opens with move because the idle time was already over when recording began.
        EXPECT_EQ(trace.states, (std::vector<std::string>{"move", "jump", "swim", "rest"}))
            << "seed " << seed;
        // 12 lies in the gap, beyond the land's edge at 10 and short of the water's at 13.
        EXPECT_GT(bot->transform()->position().x, 12) << "in the water";
        // Resting 0 to 2 s, then swimming again; it never walks back.
        ASSERT_TRUE(h.StepUntil([&] { return std::string(NameOf(*ref)) == "swim"; }, 3 * 60 + 5));
        h.StepSeconds(15);
        EXPECT_GT(bot->transform()->position().x, 12);
        const std::string now = NameOf(*ref);
        EXPECT_TRUE(now == "swim" || now == "rest") << now;
        // Taken out of play before the next seed puts a new bot on the same start.
        bot->gameObject()->SetActive(false);
    }
}

const char* NameOf(const GardenBotState& bot) {
    if (bot.gardenState == bot.gardenBotIdle.get()) return "idle";
    if (bot.gardenState == bot.gardenBotMove.get()) return "move";
    if (bot.gardenState == bot.gardenBotJump.get()) return "jump";
    if (bot.gardenState == bot.gardenBotRandom.get()) return "random";
    return "none";
}

// The hop's impulse reaches the body's velocity only at the next physics step; until then the vertical
// speed reads 0, which must not end the hop.
TEST_F(HavenBots, AGardenHopEndsOnlyOnceItsRiseHasTurnedDownwards) {
    GardenBotState* bot = Gardener({0, 0, 0}, GardenPoints());
    h.Step(1);
    const engine::Ref<GardenBotState> ref(bot);
    bot->ChangeState(bot->gardenBotJump.get());
    // The agent would fight the physics for the position, so it is off and the body dynamic while
    // the hop lasts.
    EXPECT_FALSE(bot->navMeshAgent->enabled());
    EXPECT_FALSE(bot->rb->isKinematic());
    // Rising 4 m/s against gravity: the top comes about 0.4 s on.
    h.Step(1);
    EXPECT_EQ(bot->gardenState, bot->gardenBotJump.get()) << "ended before the impulse applied";
    float top = 0;
    int frames = 1;
    ASSERT_TRUE(h.StepUntil(
        [&] {
            top = std::max(top, ref->transform()->position().y);
            ++frames;
            return ref->gardenState != ref->gardenBotJump.get();
        },
        120));
    // Leaving the ground at 4 m/s gives a rise of about 16 / (2 * 9.81) = 0.8 m, well over the
    // limit. The top comes after 4 / 9.81 = 0.41 s, so an end before 0.38 s would mean the hop was
    // cut short while rising.
    EXPECT_GT(top, 0.5f) << "4 N s up on 1 kg";
    EXPECT_GE(frames / 60.f, 0.38f);
    EXPECT_FALSE(bot->gardenBotJump->isJumping);
    EXPECT_TRUE(bot->rb->isKinematic());
    EXPECT_TRUE(bot->navMeshAgent->enabled());
}

// Draws of 0.5 pick move, 0.1 idle: with move drawn last, a second move is drawn again.
TEST_F(HavenBots, AGardenBotNeverPicksTheStateItPickedLastTime) {
    GardenBotState* bot = Gardener({0, 0, 0}, GardenPoints());
    h.Step(1);
    engine::Random::Script({0.5f, 0.5f, 0.5f, 0.1f});
    // The random state picks and hands over inside this call, so the name can be read with no
    // frame stepped.
    bot->ChangeState(bot->gardenBotRandom.get());
    EXPECT_STREQ(NameOf(*bot), "move");
    bot->ChangeState(bot->gardenBotRandom.get());
    EXPECT_STREQ(NameOf(*bot), "idle") << "the second move is drawn again";
    engine::Random::ClearScript();
    // Over many picks from the seeded source, never the same state twice in a row.
    std::vector<GardenBot*> picks;
    for (int i = 0; i < 30; ++i) {
        bot->ChangeState(bot->gardenBotRandom.get());
        picks.push_back(bot->gardenState);
    }
    for (std::size_t i = 1; i < picks.size(); ++i)
        EXPECT_NE(picks[i], picks[i - 1]) << i;
}

} // namespace
