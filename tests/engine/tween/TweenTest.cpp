/*
 * Steps tweens on the harness clock and checks the values they write, the callbacks they fire and
 * the state of their handles. A tween is created by a shortcut or a getter and setter pair,
 * configured by chained calls, and then advanced by the harness steps. Tweens kill themselves on
 * completion unless told otherwise, so tests that use a handle after the end turn that off first.
 * Times and distances are mostly chosen so that the expected value can be worked out in the head.
 */
#include "engine/testing/Harness.h"
#include "engine/tween/TweenLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The harness is declared first because the object and its transform are created while it is
// already running.
class TweenTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    GameObject* go = GameObject::Create("Mover");
    Transform* tr = go->transform();
};

// Compares by component with a tolerance, for values that come out of interpolation or a rotation
// conversion.
void ExpectVec(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

} // namespace

TEST_F(TweenTest, MoveEasesOutQuadByDefaultAndEndsExactly) {
    Tweener t = TweenMove(tr, {10, 0, 0}, 1.f);
    h.StepSeconds(0.5);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, so 7.5 of the 10 units are covered.
    EXPECT_NEAR(tr->position().x, 7.5f, 1e-3f);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(t.Duration(), 1.f);
    h.StepSeconds(0.5);
    // The end is compared exactly: the last update must write the end value itself, not a rounded
    // interpolation.
    EXPECT_EQ(tr->position(), Vector3(10, 0, 0));
    EXPECT_FALSE(t.IsActive()); // completed and auto-killed
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, UnscaledTweenFinishesAtTimeScaleZeroWhileScaledOneHolds) {
    GameObject* other = GameObject::Create("Other");
    bool unscaledDone = false, scaledDone = false;
    // Passing true puts this tween on unscaled time; the other one keeps the default and stands
    // still while the time scale is 0.
    TweenLocalMoveX(tr, 1.f, 0.5f).SetUpdate(true).OnComplete([&] { unscaledDone = true; });
    TweenLocalMoveX(other->transform(), 1.f, 0.5f).OnComplete([&] { scaledDone = true; });
    Time::SetTimeScale(0.f);
    h.StepSeconds(1.0);
    EXPECT_TRUE(unscaledDone);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 1.f);
    EXPECT_FALSE(scaledDone);
    EXPECT_FLOAT_EQ(other->transform()->localPosition().x, 0.f);
    Time::SetTimeScale(1.f);
    // Slightly longer than the 0.5 s tween, which starts its progress only now that time runs
    // again.
    h.StepSeconds(0.6);
    EXPECT_TRUE(scaledDone);
}

TEST_F(TweenTest, KillByIdOrTargetRunsNoCompleteCallbackUnlessAsked) {
    std::vector<std::string> calls;
    // The name is captured by copy because the parameter is gone when the callbacks run, while the
    // list is captured by reference and outlives them. There is no setter, so these tweens exist
    // for their callbacks alone.
    auto make = [&](const std::string& name) {
        return Tweens::Float(0, 1, 1, nullptr)
            .OnComplete([&calls, name] { calls.push_back(name + " complete"); })
            .OnKill([&calls, name] { calls.push_back(name + " kill"); });
    };
    make("a").SetId("42Move In");
    make("b").SetId(7);
    make("c").SetTarget(tr);
    make("d").SetId("42Move In");
    h.Step();
    EXPECT_EQ(Tweens::Kill("42Move In"), 2);
    // The second argument asks for completion before the kill, which is why b logs both callbacks
    // and the others log just the kill.
    EXPECT_EQ(Tweens::Kill(7, true), 1);
    EXPECT_EQ(KillTweens(tr), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a kill", "d kill", "b complete", "b kill", "c kill"}));
    EXPECT_EQ(Tweens::Kill("42Move In"), 0);
    h.StepSeconds(2);
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(TweenTest, DestroyedTargetStopsItsTweensAndNeverCallsBack) {
    int calls = 0;
    auto count = [&] { ++calls; };
    TweenLocalMoveX(tr, 5, 1).OnUpdate(count).OnComplete(count).OnKill(count);
    // A generic tween bound to a component, and a virtual one linked to the object.
    Transform* probe = tr;
    // The getter and setter hold a raw pointer to the transform, so the tween must stop before it
    // calls them on a destroyed object.
    Tweens::To([probe] { return probe->localScale().x; },
               [probe](float v) { probe->SetLocalScale(Vector3(v)); }, 3.f, 1.f)
        .SetTarget(tr)
        .OnKill(count);
    Tweens::DelayedCall(0.5f, count).SetLink(go);
    h.Step();
    // The update callback may already have counted in the first step, so later checks work with
    // differences from this number.
    const int before = calls;
    Object::Destroy(go);
    h.Step(); // destroyed at the end of this frame
    const int afterDestroyFrame = calls;
    h.StepSeconds(2);
    EXPECT_EQ(calls, afterDestroyFrame);
    EXPECT_LE(afterDestroyFrame - before, 1); // at most the update of the frame that asked for the destroy
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, YoyoLoopsComeBackToTheStart) {
    int steps = 0;
    // The duration is that of one loop. At 0.75 s the second loop is half way back, where
    // InOutQuad gives 0.5 and x is 2, and at 1 s x is exactly at its start.
    TweenLocalMoveX(tr, 4.f, 0.5f).SetEase(Ease::InOutQuad).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] {
        ++steps;
    });
    h.StepSeconds(0.5);
    EXPECT_NEAR(tr->localPosition().x, 4.f, 1e-4f);
    h.StepSeconds(0.25);
    EXPECT_NEAR(tr->localPosition().x, 2.f, 1e-3f);
    h.StepSeconds(0.25);
    EXPECT_EQ(tr->localPosition().x, 0.f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, RestartAndIncrementalLoops) {
    Tweener restart = TweenLocalMoveX(tr, 2.f, 1.f).SetEase(Ease::Linear).SetLoops(3);
    GameObject* other = GameObject::Create("Other");
    // Incremental loops start where the last one ended. After 1.5 loops of 2 units x is 3, and
    // after three it is 6, while the restarting tween is at 1 and then ends at 2.
    TweenLocalMoveX(other->transform(), 2.f, 1.f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    h.StepSeconds(1.5);
    EXPECT_NEAR(tr->localPosition().x, 1.f, 1e-3f);
    EXPECT_NEAR(other->transform()->localPosition().x, 3.f, 1e-3f);
    EXPECT_EQ(restart.CompletedLoops(), 1);
    h.StepSeconds(1.5);
    EXPECT_EQ(tr->localPosition().x, 2.f);
    EXPECT_EQ(other->transform()->localPosition().x, 6.f);
}

TEST(TweenInt, WholeValuesRoundHalfToEven) {
    engine::testing::HarnessOptions o;
    // A quarter second is exact in binary, so frames land on the half values probed below without
    // drift.
    o.frameStep = 0.25;
    engine::testing::Harness h(o);
    std::vector<std::pair<double, int>> seen;
    Tweens::Int(10, 0, 10.f, [&](int v) {
        seen.emplace_back(Time::timeAsDouble(), v);
    }).SetEase(Ease::Linear);
    h.StepSeconds(10);
    // Finds the value written at a given time. It returns -1 if no update fell there, which a
    // tween from 10 to 0 cannot produce.
    auto at = [&](double t) {
        for (auto& [time, v] : seen)
            if (std::abs(time - t) < 1e-6) return v;
        return -1;
    };
    EXPECT_EQ(at(6.5), 4); // 3.5
    EXPECT_EQ(at(7.5), 2); // 2.5
    EXPECT_EQ(at(8.5), 2); // 1.5
    EXPECT_EQ(at(9.5), 0); // 0.5
    EXPECT_EQ(at(7.25), 3);
    EXPECT_EQ(seen.back().second, 0);

    int held = 5;
    // Half way from 5 to 8 is 6.5, which goes to the even neighbour 6 and not up to 7.
    Tweens::To([&] { return held; }, [&](int v) { held = v; }, 8, 1.f).SetEase(Ease::Linear);
    h.StepSeconds(0.5); // 6.5
    EXPECT_EQ(held, 6);
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheStartValueIsReadAfterIt) {
    bool started = false;
    Tweener t =
        TweenLocalMoveX(tr, 10.f, 1.f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { started = true; });
    h.StepSeconds(0.25);
    EXPECT_FALSE(started);
    // Moved while the delay is still running. The tween must read its start after the delay, so
    // half way it is at 6 + (10 - 6) / 2 = 8; a start read at creation would give 5.
    tr->SetLocalPosition({6, 0, 0});
    h.StepSeconds(0.75); // half way through the move, from 6
    EXPECT_TRUE(started);
    EXPECT_NEAR(tr->localPosition().x, 8.f, 1e-3f);
    EXPECT_FLOAT_EQ(t.Delay(), 0.5f);
}

TEST_F(TweenTest, FromRelativeAndSpeedBased) {
    tr->SetLocalScale(Vector3(1));
    // From swaps the ends: the given 0 becomes the start and the current scale of 1 becomes the
    // goal.
    TweenScale(tr, 0.f, 1.f).From();
    EXPECT_EQ(tr->localScale(), Vector3(0)); // the start applies at once

    GameObject* other = GameObject::Create("Other");
    Transform* o = other->transform();
    o->SetLocalPosition({1, 0, 0});
    // Relative makes the goal 1 + 2 = 3, and speed based turns the 4 from seconds into units per
    // second.
    Tweener speed = TweenLocalMoveX(o, 2.f, 4.f).SetRelative().SetSpeedBased().SetEase(Ease::Linear);
    h.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(speed.Duration(), 0.5f); // 2 units at 4 units a second
    EXPECT_NEAR(o->localPosition().x, 2.f, 1e-3f);
    h.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(o->localPosition().x, 3.f);
    h.StepSeconds(0.5);
    ExpectVec(tr->localScale(), Vector3(1));

    // One axis or an alpha takes a plain number.
    TweenLocalMoveY(tr, 0.f, 1.f).From(5.f);
    EXPECT_EQ(tr->localPosition().y, 5.f);
    Color c = Color::white();
    Tweens::ToAlpha([&] { return c; }, [&](Color v) { c = v; }, 1.f, 1.f).From(0.f);
    EXPECT_EQ(c, (Color{1, 1, 1, 0}));
    h.StepSeconds(1.0);
    EXPECT_EQ(tr->localPosition().y, 0.f);
    EXPECT_EQ(c.a, 1.f);
}

TEST_F(TweenTest, RotationModes) {
    // A full turn a second, forever: the 360 end is not folded back to 0.
    TweenLocalRotate(tr, {0, 0, 360}, 1.f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    GameObject* other = GameObject::Create("Other");
    Transform* o = other->transform();
    // From 350 to 10 the short way passes through 0, which is where it must be at half time.
    o->SetLocalEulerAngles({0, 350, 0});
    TweenLocalRotate(o, {0, 10, 0}, 1.f).SetEase(Ease::Linear); // Fast: +20 degrees, not -340
    h.StepSeconds(0.5);
    EXPECT_NEAR(o->localEulerAngles().y, 0.f, 0.05f);
    h.StepSeconds(0.75); // 1.25 s: a quarter into the second turn
    EXPECT_NEAR(tr->localEulerAngles().z, 90.f, 0.05f);
    EXPECT_NEAR(o->localEulerAngles().y, 10.f, 0.05f);

    GameObject* third = GameObject::Create("Third");
    // Each loop adds another 90 degrees, 180 in total. The check below measures the angle between
    // two rotations, because the same rotation can have more than one set of Euler angles.
    TweenRotate(third->transform(), {0, 90, 0}, 1.f, RotateMode::LocalAxisAdd)
        .SetLoops(2, LoopType::Incremental);
    h.StepSeconds(2.0);
    EXPECT_NEAR(Angle(third->transform()->rotation(), Euler(0, 180, 0)), 0.f, 0.05f);
}

TEST_F(TweenTest, CallbacksComeInTheirOrder) {
    std::vector<std::string> calls;
    // Keeps the pointer and does not copy the text, which is fine for the string literals passed
    // here.
    auto log = [&](const char* s) { return [&calls, s] { calls.push_back(s); }; };
    // Two loops of 0.05 s end well inside the 0.2 s step. The last loop fires its step callback
    // too, before complete and kill.
    TweenLocalMoveX(tr, 1.f, 0.05f)
        .SetLoops(2)
        .OnStart(log("start"))
        .OnPlay(log("play"))
        .OnStepComplete(log("step"))
        .OnComplete(log("complete"))
        .OnKill(log("kill"));
    h.StepSeconds(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "play", "step", "step", "complete", "kill"}));
}

TEST_F(TweenTest, CallbacksMayKillRestartAndCreateTweens) {
    int updates = 0;
    // Declared before the tween is made so that the callback can capture the handle by reference
    // and use it once it is assigned.
    Tweener self;
    self = TweenLocalMoveX(tr, 1.f, 1.f).OnUpdate([&] {
        if (++updates == 3) self.Kill();
    });
    int restarts = 0;
    Tweener again;
    again = Tweens::Float(0, 1, 0.1f, nullptr).OnComplete([&] {
        if (++restarts < 3) again.Restart();
    });
    // Keeps the tween alive after completion, so that the handle can restart it and the callback
    // can run three times.
    again.SetAutoKill(false);
    int spawned = 0;
    // The inner call is created while tweens are being updated and must still get its own turn.
    Tweens::DelayedCall(0.f, [&] { Tweens::DelayedCall(0.f, [&] { ++spawned; }); });
    h.StepSeconds(1.0);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(restarts, 3);
    EXPECT_EQ(spawned, 1);
}

TEST_F(TweenTest, PauseAndPlayByIdTargetAndHandle) {
    int fired = 0;
    Tween call = Tweens::DelayedCall(0.5f, [&] { ++fired; }).SetId("win");
    TweenLocalMoveX(tr, 1.f, 1.f).SetEase(Ease::Linear);
    h.StepSeconds(0.25);
    EXPECT_EQ(Tweens::Pause("win"), 1);
    EXPECT_EQ(PauseTweens(tr), 1);
    EXPECT_FALSE(call.IsPlaying());
    EXPECT_TRUE(Tweens::IsTweening(tr));
    // With true, paused tweens do not count, so the same target gives a different answer than
    // above.
    EXPECT_FALSE(Tweens::IsTweening(tr, true));
    h.StepSeconds(1.0);
    EXPECT_EQ(fired, 0);
    EXPECT_NEAR(tr->localPosition().x, 0.25f, 1e-3f);
    // Both pick up where they stopped. The call had used 0.25 s of its 0.5 s, so another 0.25 s
    // fires it.
    call.Play();
    PlayTweens(tr);
    h.StepSeconds(0.25);
    EXPECT_EQ(fired, 1);
    EXPECT_NEAR(tr->localPosition().x, 0.5f, 1e-3f);
}

TEST_F(TweenTest, DelayedCallRunsOnRealTimeByDefault) {
    int real = 0, game = 0;
    Tweens::DelayedCall(0.5f, [&] { ++real; });
    // False puts the call on scaled time, so it never comes due while the time scale is 0.
    Tweens::DelayedCall(
        0.5f, [&] { ++game; }, false);
    Time::SetTimeScale(0.f);
    h.StepSeconds(1.0);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
}

TEST_F(TweenTest, OldHandlesDoNotReachRecycledSlots) {
    Tweener first = TweenLocalMoveX(tr, 1.f, 0.1f);
    h.StepSeconds(0.2);
    EXPECT_FALSE(first.IsActive());
    Tweener second = TweenLocalMoveX(tr, 2.f, 1.f);
    // The first tween has ended and its handle is stale. Killing and pausing through it must not
    // touch the newer tween, even if that one took over its storage.
    first.Kill();
    first.Pause();
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_NE(first.id(), second.id());
}

TEST_F(TweenTest, CompleteGotoAndRewind) {
    int completes = 0;
    Tweener t = TweenLocalMoveX(tr, 4.f, 1.f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] {
        ++completes;
    });
    // Goto applies the value at that time at once, 4 * 0.25 = 1, and leaves the tween paused.
    t.Goto(0.25f);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 1.f);
    EXPECT_FALSE(t.IsPlaying());
    t.Complete();
    EXPECT_EQ(tr->localPosition().x, 4.f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t.IsComplete());
    // Goes back to the start value without another complete callback. The Restart after it plays
    // the full second and brings the count to 2.
    t.Rewind();
    EXPECT_EQ(tr->localPosition().x, 0.f);
    t.Restart();
    h.StepSeconds(1.0);
    EXPECT_EQ(completes, 2);
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, JumpPunchAndShakeEndWhereTheyShould) {
    // Two hops of height 2 on the way to x = 4. The peak is sampled once per update and may fall
    // between frames, hence the loose tolerance below.
    Tweener jump = TweenJump(tr, {4, 0, 0}, 2.f, 2, 1.f).SetEase(Ease::Linear);
    float highest = 0;
    jump.OnUpdate([&] { highest = std::max(highest, tr->position().y); });
    GameObject* p = GameObject::Create("Punch");
    p->transform()->SetLocalPosition({1, 1, 1});
    float furthest = 0;
    // A punch swings out and comes back, so its end alone would prove nothing; the callback
    // records how far it went.
    TweenPunchPosition(p->transform(), {0, 1, 0}, 0.5f).OnUpdate([&] {
        furthest = std::max(furthest, p->transform()->localPosition().y - 1.f);
    });
    GameObject* s = GameObject::Create("Shake");
    bool moved = false;
    TweenShakeRotation(s->transform(), 0.5f, 30.f).OnUpdate([&] {
        moved |= s->transform()->localEulerAngles() != Vector3(0);
    });
    h.StepSeconds(1.0);
    EXPECT_EQ(tr->position(), Vector3(4, 0, 0));
    EXPECT_NEAR(highest, 2.f, 0.05f);
    EXPECT_EQ(p->transform()->localPosition(), Vector3(1, 1, 1));
    EXPECT_GT(furthest, 0.5f);
    EXPECT_TRUE(moved);
    ExpectVec(s->transform()->localEulerAngles(), Vector3(0));
}

TEST_F(TweenTest, AuthoredCurveEasesAndAnEmptyOneFallsBackToLinear) {
    // Overshoots to 2 at the middle, ends at 1.
    AnimationCurve curve({{0, 0, 0, 0}, {0.5f, 2, 0, 0}, {1, 1, 0, 0}});
    TweenLocalMoveX(tr, 10.f, 2.f).SetEase(curve);
    GameObject* other = GameObject::Create("Other");
    // A curve without keys has no shape to follow. The tween warns and runs linearly, reaching 5
    // at half time, while the authored curve's 2 carries the other one to 20.
    TweenLocalMoveX(other->transform(), 10.f, 2.f).SetEase(AnimationCurve());
    EXPECT_TRUE(h.Logged("no keys", LogLevel::Warning));
    h.StepSeconds(1.0);
    EXPECT_NEAR(tr->localPosition().x, 20.f, 1e-3f);
    EXPECT_NEAR(other->transform()->localPosition().x, 5.f, 1e-3f);
    h.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 10.f);
}

TEST_F(TweenTest, AlphaOnlyMovesAlpha) {
    Color c{0.2f, 0.4f, 0.6f, 1.f};
    // The setter receives a whole colour, so the tween has to read the current one again on each
    // update; reusing the colour from the start would undo the change to red.
    Tweens::ToAlpha([&] { return c; }, [&](Color v) { c = v; }, 0.f, 1.f).SetEase(Ease::Linear);
    h.StepSeconds(0.5);
    c.r = 0.9f; // changed by someone else meanwhile: kept
    h.StepSeconds(0.5);
    EXPECT_EQ(c, (Color{0.9f, 0.4f, 0.6f, 0.f}));
}

TEST_F(TweenTest, NullTransformIsRefusedWithADiagnostic) {
    // The refused tween still returns a handle, and the chained calls on it must do nothing rather
    // than crash.
    Tweener t = TweenMove(nullptr, Vector3(1), 1.f).SetEase(Ease::Linear).OnComplete([] {});
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(h.Logged("TweenMove: the transform is null", LogLevel::Error));
}
