/*
 * Drives processes by hand through a ProcessManager and checks state, values and callbacks after
 * each step. LaunchProcess starts a process, UpdateProcesses passes it the elapsed time, and the
 * manager drops it once it is TERMINATED or CANCELLED. Termination runs callbacks and launches
 * attached successors; cancellation does neither. The shared pointers kept by the tests let them
 * read a process after the manager has let it go. Processes that act on a scene object must cancel
 * when that object is destroyed.
 */
#include "framework/core/process/CountDownProcess.h"
#include "framework/core/process/LinearInterpolateProcess.h"
#include "framework/core/process/ProcessManager.h"
#include "framework/core/process/ProcessRythmer.h"
#include "framework/core/process/SpriteFadeProcess.h"
#include "framework/core/process/InterpolateProcess.h"
#include "framework/core/process/TimedProcess.h"
#include "framework/core/process/TranformInterpolateProcess.h"
#include "framework/core/process/TransformInterpolateProcess.h"
#include "framework/core/process/TransformMoveXProcess.h"
#include "framework/core/process/TransformScaleProcess.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace framework;

namespace {

// Records what the manager does to it; ends itself after `steps` updates.
class Probe : public Process {
public:
    // Holds the log by reference, so the vector must outlive the probe. With the default of one
    // step, the first update ends it.
    Probe(std::string name, std::vector<std::string>& log, int steps = 1)
        : name(std::move(name)), log(log), steps(steps) {}
    void Update(float) override {
        log.push_back(name + ".Update");
        if (--steps <= 0) SetState(ProcessState::TERMINATED);
    }
    void Pause(bool p) override { log.push_back(name + (p ? ".Pause" : ".Resume")); }
    void OnBegin() override { log.push_back(name + ".Begin"); }
    void OnTerminate() override { log.push_back(name + ".Terminate"); }
    std::string name;
    std::vector<std::string>& log;
    int steps;
};

// Both processes begin before either is updated. Process a ends in its first update, and its
// successor a1 begins only after b has had its turn. Although b was cancelled beforehand, it still
// gets one Update, then leaves without Terminate, callback or successor b1.
TEST(ProcessManager, TerminationLaunchesSuccessorsAndCancellationDoesNot) {
    engine::testing::Harness h;
    std::vector<std::string> log;
    ProcessManager m;
    auto a = std::make_shared<Probe>("a", log);
    auto b = std::make_shared<Probe>("b", log, 5);
    a->Attach(std::make_shared<Probe>("a1", log));
    b->Attach(std::make_shared<Probe>("b1", log));
    int callbacks = 0;
    a->TerminateCallback.Add([&] { ++callbacks; });
    b->TerminateCallback.Add([&] { ++callbacks; });
    m.LaunchProcess(a);
    m.LaunchProcess(b);
    b->Cancel();

    m.UpdateProcesses(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Begin", "b.Begin", "a.Update", "a.Terminate", "b.Update",
                                             "a1.Begin"}));
    EXPECT_EQ(callbacks, 1);
    ASSERT_EQ(m.processes().size(), 1u);
    EXPECT_EQ(m.processes()[0], a->Attached[0]);

    m.UpdateProcesses(0.1f);
    EXPECT_TRUE(m.processes().empty());
    EXPECT_TRUE(h.Logged("count down Cancel"));
}

TEST(ProcessManager, CallbackThatRestartsKeepsTheProcessAndPauseSkipsFinished) {
    std::vector<std::string> log;
    ProcessManager m;
    auto p = std::make_shared<Probe>("p", log);
    bool restarted = false;
    // The manager has to look at the state again after the callbacks, or it would drop a process
    // that has just been restarted. The flag lets the second end stand. Capturing p by reference
    // also avoids a shared_ptr to p stored inside p, which would keep it alive for good.
    p->TerminateCallback.Add([&] {
        if (restarted) return;
        restarted = true;
        p->steps = 1;
        p->Start();
    });
    m.LaunchProcess(p);
    m.UpdateProcesses(0.1f);
    ASSERT_EQ(m.processes().size(), 1u);
    // The pause is only passed on to the process. Probe merely logs it, so the next update still
    // runs p to its end.
    m.PauseProcesses(true);
    m.UpdateProcesses(0.1f);
    EXPECT_TRUE(m.processes().empty());
    EXPECT_EQ(std::count(log.begin(), log.end(), "p.Pause"), 1);
}

// One process has a duration of 0 and the other has equal end points, so neither has a span to
// divide the elapsed time by. Both must end in the first update and still write their target, not
// just change state.
TEST(Processes, EmptySpansFinishAtTheirTarget) {
    ProcessManager m;
    auto interp = std::make_shared<InterpolateProcess>(0.f, 2.f, 5.f);
    auto journey = std::make_shared<TranformInterpolateProcess>();
    engine::testing::Harness h;
    engine::Transform* t = engine::GameObject::Create("mover")->transform();
    journey->SetInfo(t, {1, 2, 3}, {1, 2, 3}, 4.f);
    m.LaunchProcess(interp);
    m.LaunchProcess(journey);
    m.UpdateProcesses(0.02f);
    EXPECT_EQ(interp->State(), ProcessState::TERMINATED);
    EXPECT_FLOAT_EQ(interp->CurrentValue, 5.f);
    EXPECT_EQ(journey->State(), ProcessState::TERMINATED);
    EXPECT_EQ(t->position(), engine::Vector3(1, 2, 3));
    EXPECT_TRUE(m.processes().empty());
}

TEST(Processes, InterpolationFollowsTime) {
    ProcessManager m;
    auto p = std::make_shared<InterpolateProcess>(1.f, 0.f, 10.f);
    m.LaunchProcess(p);
    m.UpdateProcesses(0.25f);
    EXPECT_FLOAT_EQ(p->CurrentValue, 2.5f);
    // 1.05 s in total: the value stops at 10 instead of running on to 10.5.
    m.UpdateProcesses(0.8f);
    EXPECT_FLOAT_EQ(p->CurrentValue, 10.f);
    EXPECT_EQ(p->State(), ProcessState::TERMINATED);
}

TEST(Processes, LinearInterpolationStopsAtItsTargetInsteadOfOvershooting) {
    struct Case {
        float start, end, speed, epsilon, dt;
    };
    // The second row goes 5, 3.5, 2, 0.5, -1, -2.5, -4, and the next step would reach -5.5. That
    // jumps over the band from -5.2 to -4.8, so testing closeness to the target is not enough: the
    // process must also notice that it has passed it.
    const Case cases[] = {
        {0.f, 1.f, 100.f, 0.01f, 0.1f}, // one step would land at 10
        {5.f, -5.f, -3.f, 0.2f, 0.5f},  // downward, 1.5 per step against a 0.4 band
        {0.f, 1.f, 1.f, 0.05f, 0.1f},   // ordinary steps
    };
    for (const Case& c : cases) {
        ProcessManager m;
        auto p = std::make_shared<LinearInterpolateProcess>(c.start, c.end, c.speed, c.epsilon);
        std::vector<float> seen;
        p->TimeUpdateCallback.Add([&](float v) { seen.push_back(v); });
        m.LaunchProcess(p);
        // Relies on LaunchProcess having set STARTED, or no step would run. The limit of 100 turns
        // a process that never ends into a failed check instead of a hang.
        for (int i = 0; i < 100 && p->State() == ProcessState::STARTED; ++i)
            m.UpdateProcesses(c.dt);
        EXPECT_EQ(p->State(), ProcessState::TERMINATED) << c.speed;
        EXPECT_FLOAT_EQ(p->Current, c.end);
        for (float v : seen)
            EXPECT_LE(std::abs(v - c.start), std::abs(c.end - c.start) + 1e-5f);
    }
}

TEST(Processes, MoveXHeadsForTheEndAndStopsWhenItsTransformIsGone) {
    engine::testing::Harness h;
    engine::Transform* t = engine::GameObject::Create("slider")->transform();
    t->SetPosition({0, 2, 3});
    ProcessManager m;
    auto p = std::make_shared<TransformMoveXProcess>(t, 0.f, 4.f, 2.f);
    p->SetInfo(4.f, 0.f); // reverses the speed's sign
    m.LaunchProcess(p);
    m.UpdateProcesses(0.5f);
    // 4 - 2 * 0.5 = 3: x is counted from the start given to SetInfo, not from the transform's own
    // 0, while y and z stay as they were.
    EXPECT_EQ(t->position(), engine::Vector3(3, 2, 3));
    engine::Object::DestroyImmediate(t->gameObject());
    m.UpdateProcesses(0.5f);
    EXPECT_EQ(p->State(), ProcessState::CANCELLED);
}

TEST(CountDownProcess, CountsSecondsAndTakesOffTimeSpentPaused) {
    engine::testing::Harness h;
    ProcessManager m;
    auto p = std::make_shared<CountDownProcess>(5, 0);
    std::vector<int> seen;
    p->TimeUpdateCallback.Add([&](int v) { seen.push_back(v); });
    m.LaunchProcess(p);
    for (int i = 0; i < 3; ++i)
        m.UpdateProcesses(0.5f);
    EXPECT_EQ(seen, (std::vector<int>{5, 4}));

    m.PauseProcesses(true);
    // Time away is read from the world's monotonic clock, not from updates. 2.7 s counts as 2,
    // which takes Current from 4 to 2.
    h.world().monotonicClock().Advance(2.7);
    m.PauseProcesses(false);
    EXPECT_EQ(p->Current, 2); // two whole seconds away, no callback for the jump
    EXPECT_EQ(seen.size(), 2u);

    m.PauseProcesses(true);
    // 60 s is far more than the 2 left, so Current must stop at 0 and not go negative. An update
    // of zero length is then enough to finish.
    h.world().monotonicClock().Advance(60);
    m.PauseProcesses(false);
    EXPECT_EQ(p->Current, 0);
    m.UpdateProcesses(0.f);
    EXPECT_TRUE(m.processes().empty());
}

TEST(ProcessRythmer, StepsItsManagerWithFrameTime) {
    engine::testing::Harness h;
    auto* rythmer = engine::GameObject::Create("rythm")->AddComponent<ProcessRythmer>();
    auto p = std::make_shared<TimedProcess>(0.5f);
    rythmer->processManager.LaunchProcess(p);
    h.StepSeconds(0.4);
    EXPECT_EQ(p->State(), ProcessState::STARTED);
    h.StepSeconds(0.2);
    EXPECT_EQ(p->State(), ProcessState::TERMINATED);
    // With the flag off, frames no longer step the manager, so q stays STARTED although five times
    // its duration goes by.
    rythmer->useFrameClock = false;
    auto q = std::make_shared<TimedProcess>(0.1f);
    rythmer->processManager.LaunchProcess(q);
    h.StepSeconds(0.5);
    EXPECT_EQ(q->State(), ProcessState::STARTED);
}

TEST(SpriteFadeProcess, WaitsThenFadesAndCancelsWithoutItsSprite) {
    engine::testing::Harness h;
    auto* sprite = engine::GameObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
    sprite->color = engine::Color(0.2f, 0.3f, 0.4f, 1.f);
    ProcessManager m;
    auto p = std::make_shared<SpriteFadeProcess>();
    bool done = false;
    // Target alpha 0, over 1 s, after a delay of 0.5 s.
    p->SetInfo(sprite, 0.f, 1.f, 0.5f, [&] { done = true; });
    m.LaunchProcess(p);
    m.UpdateProcesses(0.5f); // the delay
    EXPECT_FLOAT_EQ(sprite->color.a, 1.f);
    m.UpdateProcesses(0.25f);
    // A quarter of the fade takes alpha from 1 to 0.75. The process writes white over the sprite's
    // own colour, unlike the image fades, which keep it.
    EXPECT_EQ(sprite->color, engine::Color(1, 1, 1, 0.75f));
    m.UpdateProcesses(1.f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.f);

    auto q = std::make_shared<SpriteFadeProcess>();
    // With no duration and no delay, q would finish in its first update if the sprite were there,
    // so the check for a lost sprite must come first. Its callback would clear done, which
    // therefore has to stay true.
    q->SetInfo(sprite, 1.f, 0.f, 0.f, [&] { done = false; });
    m.LaunchProcess(q);
    engine::Object::DestroyImmediate(sprite->gameObject());
    m.UpdateProcesses(0.1f);
    EXPECT_EQ(q->State(), ProcessState::CANCELLED);
    EXPECT_TRUE(done);
}

} // namespace

namespace {

TEST(Vector3InterpolateProcess, FollowsItsCurveAfterTheDelayAndEndsOnTheTarget) {
    engine::testing::Harness h;
    engine::Transform* t = engine::GameObject::Create("mover")->transform();
    ProcessManager m;
    auto move = std::make_shared<TransformInterpolateProcess>();
    // End slopes of 0 and 2 make a cubic equal to t squared, about 0.25 half way. That is why x
    // must be below 5, the value a straight line would give.
    const engine::AnimationCurve square({{0.f, 0.f, 0.f, 0.f}, {1.f, 1.f, 2.f, 2.f}}); // eases in
    int done = 0;
    move->SetInfo(t, {0, 0, 0}, {10, 0, 0}, 1.f, true, 0.5f, &square, [&] { ++done; });
    m.LaunchProcess(move);
    // Uses up the delay exactly, so nothing has moved yet.
    m.UpdateProcesses(0.5f);
    EXPECT_EQ(t->position(), engine::Vector3(0, 0, 0));
    m.UpdateProcesses(0.5f);
    EXPECT_NEAR(t->position().x, 10.f * square.Evaluate(0.5f), 1e-4f);
    EXPECT_LT(t->position().x, 5.f);
    m.UpdateProcesses(0.6f);
    EXPECT_EQ(t->position(), engine::Vector3(10, 0, 0));
    EXPECT_EQ(done, 1);

    auto scale = std::make_shared<TransformScaleProcess>();
    scale->SetInfo(t, {1, 1, 1}, {2, 2, 2}, 0.f, 0.f, nullptr, [&] { ++done; });
    m.LaunchProcess(scale);
    m.UpdateProcesses(0.1f); // an empty span ends at once
    EXPECT_EQ(t->localScale(), engine::Vector3(2, 2, 2));
    // Reuses a process that has already ended: SetInfo gives it a new span, and launching starts
    // it again. This run is cancelled, so done stays at 2.
    scale->SetInfo(t, {1, 1, 1}, {2, 2, 2}, 1.f, 0.f, nullptr, nullptr);
    m.LaunchProcess(scale);
    engine::Object::DestroyImmediate(t->gameObject());
    m.UpdateProcesses(0.1f);
    EXPECT_EQ(scale->State(), ProcessState::CANCELLED);
    EXPECT_EQ(done, 2);
}

} // namespace
