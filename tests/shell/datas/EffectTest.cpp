/*
 * Follows a pooled effect from spawning to its return, and checks how a camera-man's spot is
 * chosen. SetUp registers a "TestFx" template whose builder applies g_author last. Spawn fills
 * g_author, asks the manager's pool for an effect and clears it again, so each test can vary one
 * setting. Time is then stepped to just before and just after each deadline, and the outcome is
 * read from the emitter, the object's active state and the pool's count.
 */
#include "tests/shell/ShellTestWorld.h"

#include "shell/content/ShellInstall.h"
#include "shell/datas/CameramanPoints.h"
#include "shell/datas/Effect.h"

#include "framework/core/FastPoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <functional>

using namespace shell;
using BuildConstants::Effect;
using engine::GameObject;

namespace {

// How the next "TestFx" is authored: a steadily emitting system under an Effect.
std::function<void(Effect&)> g_author;

// gtest builds a new fixture object for each test, so every test has its own world and manager.
class EffectTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    GameManager* gm = nullptr;

    void SetUp() override {
        shell::SetUpWorld(h.world());
        // Registered before the manager is made, because the manager's effect list refers to this
        // template by name.
        engine::Templates::Register("TestFx", [](GameObject& root) {
            auto* ps = root.AddComponent<engine::ParticleSystem>();
            ps->emission.rateOverTime = 50;
            // Particles live 5 s, longer than the effect's 2 s. Some are therefore still present
            // when emission stops, which is what separates fading from clearing.
            ps->main.startLifetime = 5.f;
            auto* fx = root.AddComponent<Effect>();
            fx->particleSystem = ps;
            fx->seftDestroy = true;
            fx->waitToDestroyTime = 2;
            // Runs last so that a test can override the values above. The check is needed because
            // calling an empty std::function throws.
            if (g_author) g_author(*fx);
        });
        gm = shelltest::MakeGameManager([](GameManager& m) { m.Pool.effects = {"TestFx"}; });
    }
    // g_author is a global and outlives the fixture, so a leftover function would affect the next
    // test.
    void TearDown() override { g_author = nullptr; }

    // The builder runs inside InstantiateEffect, so g_author is set only around that call. Gives
    // null when the pool returns no object.
    Effect* Spawn(std::function<void(Effect&)> author = nullptr) {
        g_author = std::move(author);
        GameObject* go = gm->Pool.InstantiateEffect(EffectType::Blood, {0, 0, 0});
        g_author = nullptr;
        return go ? go->GetComponent<Effect>() : nullptr;
    }
    // The pool pointer is used unchecked, so call this only after a Spawn.
    static int Cached() { return framework::FastPoolManager::GetPool("TestFx", false)->Cached(); }
};

// Emission stops at 2 s; the particles fade for the default 0.5 s, then the effect is given back.
TEST_F(EffectTest, AFadingEffectReturnsHalfASecondAfterItsLife) {
    Effect* fx = Spawn();
    ASSERT_TRUE(fx);
    // The stops fall at 1.95, 2.05, 2.45 and 2.55 s, each 0.05 s away from the deadlines at 2.0
    // and 2.5 s, so the result doesn't depend on which step lands exactly on a deadline.
    h.StepSeconds(1.95);
    EXPECT_TRUE(fx->particleSystem->isEmitting());
    h.StepSeconds(0.1);
    EXPECT_FALSE(fx->particleSystem->isEmitting());
    EXPECT_GT(fx->particleSystem->particleCount(), 0);
    EXPECT_TRUE(fx->gameObject()->activeSelf());
    h.StepSeconds(0.4);
    EXPECT_TRUE(fx->gameObject()->activeSelf());
    h.StepSeconds(0.1);
    EXPECT_FALSE(fx->gameObject()->activeSelf());
    EXPECT_EQ(Cached(), 1);
}

TEST_F(EffectTest, AClearingEffectReturnsAtTheEndOfItsLifeWithNoParticles) {
    Effect* fx = Spawn([](Effect& e) { e.clearParticle = true; });
    h.StepSeconds(1.95);
    EXPECT_TRUE(fx->gameObject()->activeSelf());
    // At 2.05 s a fading effect would still be active until 2.5 s; this one has already gone.
    h.StepSeconds(0.1);
    EXPECT_FALSE(fx->gameObject()->activeSelf());
    // With a 5 s lifetime the particles could not have died by themselves, so zero proves they
    // were cleared.
    EXPECT_EQ(fx->particleSystem->particleCount(), 0);
    EXPECT_EQ(Cached(), 1);
}

TEST_F(EffectTest, ALoopingEffectStaysAndDisablingStopsItsEmission) {
    // Two separate ways to stay: the loop keeps seftDestroy on, while the second effect turns it
    // off and leaves isLoop at its default.
    Effect* loop = Spawn([](Effect& e) { e.isLoop = true; });
    Effect* kept = Spawn([](Effect& e) { e.seftDestroy = false; });
    h.StepSeconds(10);
    EXPECT_TRUE(loop->gameObject()->activeSelf());
    EXPECT_TRUE(kept->gameObject()->activeSelf());
    EXPECT_TRUE(loop->particleSystem->isEmitting());
    // Disables only the component, and that alone must end the emission.
    loop->SetEnabled(false);
    EXPECT_FALSE(loop->particleSystem->isEmitting());
}

// The spots: the first without a camera-man; the first when all are taken; none without spots.
TEST_F(EffectTest, GetPointGivesTheFirstFreeSpot) {
    using Toilet_war::CameraManTw::TWPoint;
    auto* owner = GameObject::Create("Player");
    auto* points = owner->AddComponent<BuildConstants::CameramanPoints>();
    EXPECT_EQ(points->GetIDMax(), 0);
    EXPECT_EQ(points->GetPoint(), nullptr);
    EXPECT_TRUE(h.Logged("CameramanPoints.GetPoint: no spots", engine::LogLevel::Error));

    // A plain Behaviour is enough, because the choice depends on whether a spot's cameraManAI is
    // set.
    auto* cameraMan = GameObject::Create("CameraMan")->AddComponent<engine::Behaviour>();
    for (int i = 0; i < 3; ++i) {
        auto* spot = GameObject::Create("TWPoint");
        spot->transform()->SetParent(owner->transform());
        spot->AddComponent<TWPoint>();
    }
    // Collects the spots parented under the owner, so it has to follow the loop that attaches
    // them.
    points->GetPointInfo();
    ASSERT_EQ(points->points.size(), 3u);
    points->points[0]->cameraManAI = cameraMan;
    points->points[1]->cameraManAI = cameraMan;
    EXPECT_EQ(points->GetPoint(), points->points[2].get());
    points->points[2]->cameraManAI = cameraMan;
    EXPECT_EQ(points->GetPoint(), points->points[0].get());
}

} // namespace
