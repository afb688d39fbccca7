/*
 * Steps particle systems and a trail through simulated time and compares their counts and states
 * with simple arithmetic on rate, lifetime and duration. Most particle tests start from
 * MakeEffect, whose systems play as soon as they are added, then stop, restart or deactivate them.
 * State changes are checked straight after the call, whereas fading and ageing need the harness to
 * step. Expected counts allow a margin of one where a particle or point may fall on either side of
 * a frame.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Twenty particles a second living one second each give a steady count of 20. The settings are
// written after AddComponent, when the system already plays, and apply to the steps that follow.
ParticleSystem* MakeEffect(const char* name, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.startLifetime = 1.f;
    ps->main.duration = 2.f;
    ps->emission.rateOverTime = 20.f;
    return ps;
}
} // namespace

TEST(ParticleSystemTest, PlaysOnAwakeAndEmitsAtItsRate) {
    engine::testing::Harness h;
    ParticleSystem* ps = MakeEffect("Smoke");
    EXPECT_TRUE(ps->isPlaying());
    h.StepSeconds(0.5);
    // Half a second at 20 a second, with none old enough to die yet.
    EXPECT_NEAR(ps->particleCount(), 10, 1);
    h.StepSeconds(1.0); // lifetime 1 s: the count levels off at rate x lifetime
    EXPECT_NEAR(ps->particleCount(), 20, 1);
}

TEST(ParticleSystemTest, StopLetsParticlesFadeOrClearsThem) {
    engine::testing::Harness h;
    ParticleSystem* fade = MakeEffect("Fade");
    ParticleSystem* clear = MakeEffect("Clear");
    h.StepSeconds(0.5);
    fade->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    clear->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(fade->isEmitting());
    EXPECT_TRUE(fade->isPlaying()); // its particles still live
    EXPECT_GT(fade->particleCount(), 0);
    EXPECT_FALSE(clear->isPlaying());
    EXPECT_EQ(clear->particleCount(), 0);
    // Longer than the one-second lifetime, so even a particle emitted just before the stop has
    // died.
    h.StepSeconds(1.1);
    EXPECT_FALSE(fade->isPlaying());
    EXPECT_TRUE(fade->isStopped());
    EXPECT_EQ(fade->particleCount(), 0);
}

TEST(ParticleSystemTest, ChildrenFollowPlayAndStop) {
    engine::testing::Harness h;
    ParticleSystem* root = MakeEffect("Root");
    ParticleSystem* child = MakeEffect("Sparks", root->transform());
    root->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child->isPlaying());
    // False keeps the call to this system alone; the plain Play() below takes the children along,
    // as the stop above did.
    root->Play(false);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    root->Play();
    EXPECT_TRUE(child->isPlaying());
}

TEST(ParticleSystemTest, OneShotEndsAfterItsDurationAndBursts) {
    engine::testing::Harness h;
    GameObject* go = GameObject::Create("Burst");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 0.5f;
    ps->main.startLifetime = 0.25f;
    ps->main.playOnAwake = false;
    // With no steady rate, the count below comes from the burst alone.
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0.f, 30}};
    // A new system starts playing when it is added, before playOnAwake could be turned off, so it
    // is stopped by hand to begin from a known state.
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    h.Step();
    EXPECT_EQ(ps->particleCount(), 30);
    // The burst at time 0 is gone after 0.25 s, but the system keeps playing until its 0.5 s
    // duration is over.
    h.StepSeconds(0.6);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystemTest, DeactivatingStopsAndReactivatingReplays) {
    engine::testing::Harness h;
    ParticleSystem* ps = MakeEffect("Hit");
    h.StepSeconds(0.3);
    ps->gameObject()->SetActive(false);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    // Reactivating starts over from time 0 and does not resume at 0.3 s.
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FLOAT_EQ(ps->time(), 0.f);
}

TEST(ParticleSystemTest, StopActionDisablesTheObjectWhenDone) {
    engine::testing::Harness h;
    ParticleSystem* ps = MakeEffect("Pooled");
    ps->main.stopAction = ParticleSystemStopAction::Disable;
    h.Step();
    ps->Stop();
    // The action waits until the last particles have died, up to one second after the stop. The
    // object is only deactivated, so ps can still be read.
    h.StepSeconds(1.1);
    EXPECT_FALSE(ps->gameObject()->activeSelf());
}

TEST(TrailRendererTest, RecordsMovementForItsTimeAndClears) {
    engine::testing::Harness h; // 60 frames a second
    GameObject* go = GameObject::Create("Hammer");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    // Each frame moves 0.2, twice the minimum vertex distance, so every step of the loop earns a
    // point.
    for (int i = 0; i < 30; ++i) {
        go->transform()->SetPosition({i * 0.2f, 0, 0});
        h.Step();
    }
    // Half a second of points at one a frame.
    EXPECT_NEAR(trail->positionCount(), 30, 1);
    h.Step(5); // standing still adds nothing
    // Five frames without movement let about five old points expire: 30 less 5 is 25, plus one for
    // rounding.
    EXPECT_LE(trail->positionCount(), 26);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);

    trail->emitting = false;
    // A jump from x 5.8 to 10 is far over the minimum distance, so only the emitting flag can hold
    // the point back.
    go->transform()->SetPosition({10, 0, 0});
    h.Step();
    EXPECT_EQ(trail->positionCount(), 0);
}
