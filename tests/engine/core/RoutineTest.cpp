/*
 * Checks when coroutines start, resume and stop. Runner holds small routines that log around a
 * single wait, and the tests start them, step the harness and read the log. Where timing matters,
 * the entry carries the frame number after an @. A guard object inside one routine shows when its
 * frame is destroyed.
 */
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
int g_guardRuns = 0; // outlives the component, unlike a member

// Lives in a coroutine frame, so its destructor runs when the body ends or when the frame is
// destroyed while suspended.
struct Guard {
    ~Guard() { ++g_guardRuns; }
};

class Runner : public Behaviour {
public:
    std::vector<std::string> log;
    bool ready = true;

    IEnumerator FirstSegment() {
        log.push_back("first");
        co_await NextFrame;
        log.push_back("second");
    }
    // No test steps anywhere near 100 seconds, so the guard is counted only if the frame is
    // destroyed during the wait.
    IEnumerator Guarded() {
        Guard g;
        co_await WaitForSeconds(100);
        log.push_back("never");
    }
    IEnumerator UntilReady() {
        co_await WaitUntil([this] { return ready; });
        log.push_back("until@" + std::to_string(Time::frameCount()));
    }
    IEnumerator GameWait() {
        co_await WaitForSeconds(0.5f);
        log.push_back("game");
    }
    IEnumerator RealWait() {
        co_await WaitForSecondsRealtime(0.5f);
        log.push_back("real");
    }
    // The frame holds just a reference to w, so the wait object must outlive the routine. The tag
    // is taken by value and lives in the frame.
    IEnumerator Shared(const WaitForSeconds& w, std::string tag) {
        co_await w;
        log.push_back(tag + "@" + std::to_string(Time::frameCount()));
    }
    IEnumerator Inner() {
        co_await NextFrame;
        log.push_back("inner");
    }
    IEnumerator Outer() {
        co_await Inner();
        log.push_back("outer");
    }
    IEnumerator EndOfFrame() {
        co_await WaitForEndOfFrame();
        log.push_back("eof@" + std::to_string(Time::frameCount()));
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { g_guardRuns = 0; }
    engine::testing::Harness h;
    // Members are initialised in the order they are declared, so h has to come before r for the
    // harness to exist when the object is created.
    Runner* r = GameObject::Create("R")->AddComponent<Runner>();
};
} // namespace

TEST_F(RoutineTest, FirstSegmentRunsInsideStartCoroutine) {
    r->StartCoroutine(r->FirstSegment());
    EXPECT_EQ(r->log, (std::vector<std::string>{"first"}));
    h.Step();
    EXPECT_EQ(r->log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(RoutineTest, WaitUntilAlreadyTrueResumesOnTheNextFrame) {
    h.Step(); // frame 1
    r->StartCoroutine(r->UntilReady());
    // The condition holds from the start, yet the routine still gives up the rest of its turn and
    // resumes in frame 2.
    EXPECT_TRUE(r->log.empty());
    h.Step();
    EXPECT_EQ(r->log, (std::vector<std::string>{"until@2"}));
}

TEST_F(RoutineTest, GameWaitsHoldAtTimeScaleZeroWhileRealWaitsRun) {
    Time::SetTimeScale(0);
    r->StartCoroutine(r->GameWait());
    r->StartCoroutine(r->RealWait());
    // Two real seconds pass but game time stands still, so only the realtime wait ends. The game
    // wait still has its 0.5 s to go, which the 0.6 s at normal scale covers.
    h.StepSeconds(2);
    EXPECT_EQ(r->log, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    h.StepSeconds(0.6);
    EXPECT_EQ(r->log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndDestroysTheirFrames) {
    r->StartCoroutine(r->Guarded());
    r->StartCoroutine(r->FirstSegment());
    r->gameObject()->SetActive(false);
    EXPECT_EQ(g_guardRuns, 1) << "stopping destroys the frame, so scope guards run";
    // Switching the object back on does not bring its routines back: after three more frames
    // "second" is still absent.
    r->gameObject()->SetActive(true);
    h.Step(3);
    EXPECT_EQ(r->log, (std::vector<std::string>{"first"}));
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefusedWithALogLine) {
    r->gameObject()->SetActive(false);
    Coroutine c = r->StartCoroutine(r->FirstSegment());
    // A refused start still returns a handle, one that is not running, and the body does not reach
    // even its first line.
    EXPECT_FALSE(c.IsRunning());
    EXPECT_TRUE(r->log.empty());
    EXPECT_TRUE(h.Logged("Coroutine couldn't be started", LogLevel::Warning));
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
    Coroutine a = r->StartCoroutine(r->Guarded());
    r->StopCoroutine(a);
    EXPECT_EQ(g_guardRuns, 1);
    EXPECT_FALSE(a.IsRunning());
    // The first segment runs inside this call, so "first" is logged before everything is stopped
    // and "second" is not.
    r->StartCoroutine(r->FirstSegment());
    r->StopAllCoroutines();
    h.Step();
    EXPECT_EQ(r->log, (std::vector<std::string>{"first"}));
}

TEST_F(RoutineTest, DestroyStopsRoutines) {
    r->StartCoroutine(r->Guarded());
    Object::Destroy(r->gameObject());
    // Destroy waits for the end of the frame, so the guard is counted only after a Step.
    h.Step();
    EXPECT_EQ(g_guardRuns, 1);
}

TEST_F(RoutineTest, SharedWaitObjectGivesEachRoutineItsOwnDeadline) {
    // Static, so it outlives both routines that refer to it.
    static const WaitForSeconds oneSecond(1.f);
    r->StartCoroutine(r->Shared(oneSecond, "a"));
    h.StepSeconds(0.5);
    r->StartCoroutine(r->Shared(oneSecond, "b"));
    // Routine a starts at frame 0 and ends near frame 60; b starts at frame 30 and ends near 90. A
    // deadline kept in the shared object would have tied the two together. Two seconds is enough
    // for both.
    h.StepSeconds(2);
    ASSERT_EQ(r->log.size(), 2u);
    // Skips the tag letter and the @ to read the frame number.
    const int fa = std::stoi(r->log[0].substr(2)), fb = std::stoi(r->log[1].substr(2));
    EXPECT_EQ(r->log[0][0], 'a');
    EXPECT_NEAR(fb - fa, 30, 1) << "b started half a second (30 frames) later";
}

TEST_F(RoutineTest, AwaitingARoutineBodyWaitsForItsEnd) {
    r->StartCoroutine(r->Outer());
    h.Step(3);
    EXPECT_EQ(r->log, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrame) {
    h.Step();
    r->StartCoroutine(r->EndOfFrame());
    // Started between frames 1 and 2, the routine resumes at the end of frame 2 instead of
    // slipping to frame 3.
    h.Step();
    EXPECT_EQ(r->log, (std::vector<std::string>{"eof@2"}));
}

TEST_F(RoutineTest, AsyncOperationWaitResumesAfterTheLoad) {
    struct Loader : Behaviour {
        bool done = false;
        IEnumerator Load() {
            auto op = SceneManager::LoadSceneAsync("next", LoadSceneMode::Additive);
            co_await op;
            // Records the scene's state at the moment of resuming, so waking too early would leave
            // done false.
            done = SceneManager::IsSceneLoaded("next");
        }
    };
    h.SetBuildTable({{0, "next", [](Scene) {}}});
    auto* l = GameObject::Create("L")->AddComponent<Loader>();
    Object::DontDestroyOnLoad(l);
    l->StartCoroutine(l->Load());
    h.Step(2);
    EXPECT_TRUE(l->done);
}
