/*
 * Plays sequences on the harness clock and checks when their nested tweens, intervals and
 * callbacks take effect. The tests build a timeline by chaining calls, step the clock, then
 * compare object positions or the shared list of callback names, which the logging helper fills in
 * firing order. The later tests cover ownership: a nested tween belongs to its sequence, and a
 * sequence that has started takes no more entries.
 */
#include "engine/testing/Harness.h"
#include "engine/tween/TweenLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Members are built in declaration order, so the harness exists before the two objects are created
// and is destroyed after them.
class SequenceTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    std::vector<std::string> calls;
    // The name is copied into the callback, but the list is reached through the fixture, so the
    // callback must not run once the fixture is gone.
    TweenCallback Log(std::string s) {
        return [this, s] { calls.push_back(s); };
    }
};

} // namespace

TEST_F(SequenceTest, CallbacksComeInTimelineOrder) {
    // The joined move starts together with the one appended before it. The moves run 0 to 0.5 and
    // 0 to 0.25, the interval ends at 0.6, and the inserted callback sits at the absolute time
    // 0.3, between the ends of the two moves, although it was added last.
    Tweens::Sequence()
        .AppendCallback(Log("first"))
        .Append(TweenLocalMoveX(a->transform(), 1, 0.5f).OnStart(Log("a start")).OnComplete(Log("a done")))
        .Join(TweenLocalMoveX(b->transform(), 1, 0.25f).OnStart(Log("b start")).OnComplete(Log("b done")))
        .AppendInterval(0.1f)
        .AppendCallback(Log("after interval"))
        .InsertCallback(0.3f, Log("at 0.3"))
        .OnStart(Log("seq start"))
        .OnComplete(Log("seq done"));
    h.StepSeconds(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"seq start", "first", "a start", "b start", "b done", "at 0.3",
                                               "a done", "after interval", "seq done"}));
}

TEST_F(SequenceTest, AllInOneStepStillKeepsTheOrder) {
    Sequence s = Tweens::Sequence()
                     .Append(TweenLocalMoveX(a->transform(), 2, 0.2f).OnComplete(Log("move 1")))
                     .AppendCallback(Log("between"))
                     .Append(TweenLocalMoveX(a->transform(), -2, 0.2f).OnComplete(Log("move 2")));
    // No frame has run yet, so this one call carries the sequence from its start to its end. The
    // second move must finish last, which leaves x at -2 rather than 2.
    s.Complete();
    EXPECT_EQ(calls, (std::vector<std::string>{"move 1", "between", "move 2"}));
    EXPECT_EQ(a->transform()->localPosition().x, -2.f);
}

TEST_F(SequenceTest, YoyoSequencePlaysBackThroughItsTweens) {
    // Moves to x = 1, then to x = -1, then back the same way, forever.
    Transform* t = a->transform();
    // A pass lasts 2 s, and odd passes run backwards. At 2.5 s the second move is half undone,
    // from -1 towards 1, so x is 0. At 4 s the first move is undone as well and x is back at its
    // start. At 5 s the third pass has reached 1 again, with two loops completed.
    Sequence s = Tweens::Sequence()
                     .Append(TweenMoveX(t, 1, 1).SetEase(Ease::Linear))
                     .Append(TweenMoveX(t, -1, 1).SetEase(Ease::Linear))
                     .SetLoops(-1, LoopType::Yoyo);
    h.StepSeconds(1.0);
    EXPECT_NEAR(t->position().x, 1.f, 1e-3f);
    h.StepSeconds(1.0);
    EXPECT_NEAR(t->position().x, -1.f, 1e-3f);
    h.StepSeconds(0.5);
    EXPECT_NEAR(t->position().x, 0.f, 1e-3f);
    h.StepSeconds(1.5);
    EXPECT_NEAR(t->position().x, 0.f, 1e-3f);
    h.StepSeconds(1.0);
    EXPECT_NEAR(t->position().x, 1.f, 1e-3f);
    EXPECT_EQ(s.CompletedLoops(), 2);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SequenceTest, RestartLoopsReplayTheTimeline) {
    Transform* t = a->transform();
    // A loop lasts 0.5 s, so 0.75 s is half way through the second one. The callback at the very
    // end of the timeline must fire once per loop, before that loop's step callback.
    Tweens::Sequence()
        .Append(TweenLocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(Log("end of loop"))
        .SetLoops(3)
        .OnStepComplete(Log("step"));
    h.StepSeconds(0.75);
    EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-3f); // second loop starts again from 0
    h.StepSeconds(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"end of loop", "step", "end of loop", "step", "end of loop",
                                               "step"}));
}

TEST_F(SequenceTest, PrependInsertAndNestedDelays) {
    Transform* t = a->transform();
    // Prepending shifts what is already there. The y move pushes the delayed x move back by 1 s,
    // then the interval pushes everything by 0.5 s. The result is y from 0.5 to 1.5, scale from
    // 0.5 to 1, the x delay from 1.5 to 2 and x from 2 to 3.
    Sequence s = Tweens::Sequence()
                     .Append(TweenLocalMoveX(t, 1, 1).SetEase(Ease::Linear).SetDelay(0.5f))
                     .Prepend(TweenLocalMoveY(t, 1, 1).SetEase(Ease::Linear))
                     .Insert(0.f, TweenScale(b->transform(), 2.f, 0.5f).SetEase(Ease::Linear))
                     .PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(s.Duration(), 3.f); // 0.5 + 1 (y) + 0.5 delay + 1 (x)
    h.StepSeconds(0.75);
    EXPECT_NEAR(t->localPosition().y, 0.25f, 1e-3f);
    EXPECT_NEAR(b->transform()->localScale().x, 1.5f, 1e-3f); // inserted at 0, pushed by the interval
    // Now at 2 s, where the nested delay has just run out and x has yet to move.
    h.StepSeconds(1.25);
    EXPECT_NEAR(t->localPosition().x, 0.f, 1e-3f);
    h.StepSeconds(0.5);
    EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-3f);
}

TEST_F(SequenceTest, NestedTweenWithADeadTargetIsSkippedAndTheRestPlays) {
    Sequence s = Tweens::Sequence()
                     .Append(TweenLocalMoveX(a->transform(), 1, 0.5f).OnComplete(Log("a done")))
                     .Join(TweenLocalMoveX(b->transform(), 1, 0.5f).OnComplete(Log("b done")))
                     .OnComplete(Log("seq done"));
    h.StepSeconds(0.1);
    // Its move is under way at this point. The sequence must drop it without its complete
    // callback, yet still finish the other move and then itself.
    Object::Destroy(b);
    h.StepSeconds(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a done", "seq done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillingASequenceKillsItsTweensAndTargetKillStopsIt) {
    Tweener inner = TweenLocalMoveX(a->transform(), 1, 1);
    Sequence s = Tweens::Sequence().Append(inner).SetTarget(b).OnKill(Log("killed"));
    EXPECT_EQ(KillTweens(a->transform()), 0); // nested tweens belong to their sequence
    h.StepSeconds(0.25);
    // The count is 1 because the sequence is counted and its nested tween is not, although the
    // nested one dies with it.
    EXPECT_EQ(KillTweens(b), 1);
    EXPECT_FALSE(inner.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(calls, (std::vector<std::string>{"killed"}));
}

TEST_F(SequenceTest, AStartedSequenceOrANestedTweenCannotBeReused) {
    Tweener inner = TweenLocalMoveX(a->transform(), 1, 1);
    Sequence s = Tweens::Sequence().Append(inner);
    // The tween already has an owner, so this append is refused with a warning and the first
    // sequence keeps it.
    Tweens::Sequence().Append(inner);
    EXPECT_TRUE(h.Logged("not in another sequence", LogLevel::Warning));
    // One frame is enough to start the first sequence, which closes its timeline to further
    // entries.
    h.Step();
    s.AppendCallback(Log("late"));
    EXPECT_TRUE(h.Logged("has started", LogLevel::Warning));
    // Runs past the 1 s timeline, so the late callback would have been logged by now had it been
    // accepted.
    h.StepSeconds(1.5);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SequenceTest, EmptySequenceCompletesOnItsFirstUpdate) {
    // A timeline of zero length still has to run its callback and complete, and both happen in a
    // single step.
    Tweens::Sequence().AppendCallback(Log("only")).OnComplete(Log("done"));
    h.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"only", "done"}));
}
