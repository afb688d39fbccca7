/*
 * Checks the services that run on the frame clock, such as fixed updates, delayed calls, the
 * main-thread queue and frame hooks, together with random ranges and logging. Each test builds its
 * own harness first and moves time only by stepping it, so counts and times come out the same on
 * each run. Time scale is changed between steps to tell game time from real time.
 */
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

using namespace engine;

namespace {
// Also serves as a plain owner for delayed calls. It samples deltaTime inside FixedUpdate, where
// it reads as the fixed step.
struct FixedCounter : Behaviour {
    int fixed = 0;
    float fixedDelta = 0;
    void FixedUpdate() override {
        ++fixed;
        fixedDelta = Time::deltaTime();
    }
};
} // namespace

TEST(TimeTest, FixedStepsFollowScaledTimeAndStopAtScaleZero) {
    engine::testing::HarnessOptions o;
    // Equal to the fixed step, so at scale 1 each frame holds one fixed update: 50 frames make 50
    // updates and 1 second.
    o.frameStep = 0.02;
    engine::testing::Harness h(o);
    auto* c = GameObject::Create("C")->AddComponent<FixedCounter>();
    h.Step(50);
    EXPECT_EQ(c->fixed, 50);
    EXPECT_FLOAT_EQ(c->fixedDelta, 0.02f);
    EXPECT_NEAR(Time::time(), 1.0, 1e-4);
    Time::SetTimeScale(0);
    h.Step(50);
    EXPECT_EQ(c->fixed, 50);
    EXPECT_NEAR(Time::time(), 1.0, 1e-4);
    EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-4);
    EXPECT_EQ(Time::deltaTime(), 0.f);
    Time::SetTimeScale(2);
    h.Step(10);
    // Ten frames of 0.02 s at double speed are 0.4 s of game time, or 20 more fixed updates on top
    // of the 50.
    EXPECT_EQ(c->fixed, 70);
}

TEST(DelayedCallTest, CallsDieWithTheirOwnerAndRespectTheirClock) {
    engine::testing::Harness h;
    GameObject* a = GameObject::Create("A");
    auto* owner = a->AddComponent<FixedCounter>();
    int game = 0, real = 0, orphan = 0, killed = 0;
    DelayedCall::After(owner, 0.5f, [&] { ++game; });
    // The last argument puts this call on the real clock, so it fires while the time scale is 0.
    DelayedCall::After(owner, 0.5f, [&] { ++real; }, true);
    DelayedCall::After(owner, 0.2f, [&] { ++orphan; });
    // With no owner the call is tied to no object's life, and only Kill ends it early.
    auto k = DelayedCall::After(nullptr, 0.1f, [&] { ++killed; });
    DelayedCall::Kill(k);
    Time::SetTimeScale(0);
    h.StepSeconds(1);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    // The game-time calls are still waiting at this point, so the owner goes before they fall due.
    Object::Destroy(a);
    h.Step();
    Time::SetTimeScale(1);
    h.StepSeconds(1);
    EXPECT_EQ(game, 0) << "owner destroyed: nothing runs";
    EXPECT_EQ(orphan, 0);
    EXPECT_EQ(killed, 0);
}

TEST(DelayedCallTest, DisabledOwnerDropsTheCall) {
    engine::testing::Harness h;
    auto* owner = GameObject::Create("A")->AddComponent<FixedCounter>();
    int n = 0;
    owner->Invoke([&] { ++n; }, 0.1f);
    // Disabling drops the call for good instead of pausing it: the 0.1 s passes while disabled,
    // and enabling again does not bring it back.
    owner->SetEnabled(false);
    h.StepSeconds(0.5);
    owner->SetEnabled(true);
    h.StepSeconds(0.5);
    EXPECT_EQ(n, 0);
}

TEST(MainThreadQueueTest, PostedWorkRunsOnALaterFrameNeverInsideTheCall) {
    engine::testing::Harness h;
    int ran = 0;
    MainThreadQueue::Post([&] {
        ++ran;
        MainThreadQueue::Post([&] { ran += 10; });
    });
    EXPECT_EQ(ran, 0);
    h.Step();
    // Work posted from inside posted work waits for the next frame. Draining the queue until it
    // was empty would have given 11 here.
    EXPECT_EQ(ran, 1);
    h.Step();
    EXPECT_EQ(ran, 11);
}

TEST(RandomTest, RangesFollowThePlatformRules) {
    engine::testing::HarnessOptions o;
    o.seed = 7;
    engine::testing::Harness h(o);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed integer range gives back its lower argument. Otherwise the upper bound
    // is left out, unlike for floats.
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 1000; ++i) {
        const int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        const float f = Random::Range(1.f, 2.f);
        ASSERT_GE(f, 1.f);
        ASSERT_LE(f, 2.f);
    }
    // Feeds fixed fractions to the next three draws in order, so the calls below must keep their
    // order. The last gives 0.999 * 3 = 2.997, cut down to 2.
    Random::Script({0.f, 1.f, 0.999f});
    EXPECT_FLOAT_EQ(Random::Range(1.f, 2.f), 1.f);
    EXPECT_FLOAT_EQ(Random::Range(1.f, 2.f), 2.f) << "float ranges include max";
    EXPECT_EQ(Random::Range(0, 3), 2);
    Random::InitState(99);
    const int a = Random::Range(0, 1000000);
    Random::InitState(99);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(LogTest, PlaceholdersOutputSwitchAndCapture) {
    engine::testing::Harness h;
    Debug::SetLogEnabled(false);
    Debug::Log("gold {0} of {1}", 5, "ten");
    // Only numbered placeholders are filled, so other text in braces passes through. Both lines
    // are captured though the output is off.
    Debug::LogWarning("raw {braces} stay");
    EXPECT_TRUE(h.Logged("gold 5 of ten"));
    EXPECT_TRUE(h.Logged("raw {braces} stay", LogLevel::Warning));
}

TEST(LogTest, ProblemsReachStandardErrorOnceEvenWithTheOutputOff) {
    engine::testing::Harness h;
    Debug::SetLogEnabled(false);
    // Standard error into a file for the length of the test.
    std::fflush(stderr);
    std::FILE* sink = std::tmpfile();
    ASSERT_NE(sink, nullptr);
    // Keeps a copy of the real standard error, to be put back before any check can print a
    // failure.
    const int saved = dup(2);
    dup2(fileno(sink), 2);
    for (int frame = 0; frame < 3; ++frame) {
        // Repeats are judged by the finished text: this line is printed once in three frames,
        // while the one below is printed once for each file name.
        Debug::LogProblem("Saves: cannot write {0}", "prefs.db");
        Debug::LogProblem("Asset {0} is broken", frame == 0 ? "a.json" : "b.json");
        Debug::LogError("game chatter");
    }
    // Flushed before the switch back, or buffered text would end up in the real standard error.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::rewind(sink);
    std::string printed;
    // An int, so that EOF stays distinct from every byte value.
    for (int c; (c = std::fgetc(sink)) != EOF;)
        printed += static_cast<char>(c);
    std::fclose(sink);
    EXPECT_EQ(printed, "error: Saves: cannot write prefs.db\nerror: Asset a.json is broken\n"
                       "error: Asset b.json is broken\n");
    // The capture keeps every occurrence, as errors.
    EXPECT_EQ(h.CountLogged("Saves: cannot write prefs.db"), 3);
    EXPECT_TRUE(h.Logged("Asset b.json is broken", LogLevel::Error));
}

TEST(FrameHookTest, HooksAddedDuringTheirPhaseRunOnceInOrder) {
    engine::testing::Harness h;
    World& w = h.world();
    std::vector<std::string> log;
    int lateId = 0;
    w.AddHook(FramePhase::PostUpdate, 10, [&] {
        log.push_back("b");
        // True only in the first frame. In the second, "early" is already in the log when this
        // hook runs, so the size is 2 and nothing is added again.
        if (log.size() == 1) {
            w.AddHook(FramePhase::PostUpdate, 0, [&] { log.push_back("early"); }); // sorts before: next frame
            // Order 20 is still ahead of the running hook at 10, so this one runs in the same
            // pass.
            lateId = w.AddHook(FramePhase::PostUpdate, 20, [&] { log.push_back("late"); });
        }
    });
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "late"}));
    w.RemoveHook(lateId);
    log.clear();
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"early", "b"}));
}

TEST(DelayedCallTest, ACallKilledByAnotherDueInTheSameFrameDoesNotRun) {
    engine::testing::Harness h;
    int second = 0;
    // Declared ahead and captured by reference, because the first call has to name a second one
    // that does not exist yet.
    DelayedCallHandle b;
    DelayedCall::After(nullptr, 0.1f, [&] { DelayedCall::Kill(b); });
    b = DelayedCall::After(nullptr, 0.1f, [&] { ++second; });
    h.StepSeconds(0.5);
    EXPECT_EQ(second, 0);
}
