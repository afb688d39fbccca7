/*
 * Covers two ways of using tweens from components. The first test sets up a tween through a
 * component's fields and drives it with Play and Restart, and the second suspends a coroutine
 * until a tween completes.
 */
#include "engine/testing/Harness.h"
#include "engine/tween/TweenLibrary.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(TweenAnimation, AuthoredTweenWaitsToBePlayedAndCanBePlayedAgain) {
    engine::testing::Harness h;
    GameObject* door = GameObject::Create("Door");
    auto* anim = door->AddComponent<TweenAnimation>();
    anim->animationType = TweenAnimationType::LocalMove;
    anim->endValue = {0, 3, 0};
    anim->duration = 0.5f;
    anim->easeType = Ease::Linear;
    anim->autoPlay = false;
    int completes = 0;
    anim->onComplete = [&] { ++completes; };
    // Twice the tween's duration passes, so any automatic start would show in the position.
    h.StepSeconds(1.0);
    EXPECT_EQ(door->transform()->localPosition().y, 0.f);
    anim->Play();
    h.StepSeconds(0.25);
    EXPECT_NEAR(door->transform()->localPosition().y, 1.5f, 1e-3f);
    h.StepSeconds(0.5);
    EXPECT_EQ(completes, 1);
    anim->Play(); // complete: stays so
    h.StepSeconds(0.5);
    EXPECT_EQ(completes, 1);
    // Unlike Play, this runs a completed tween again from its start, so the complete callback
    // fires a second time.
    anim->Restart();
    h.StepSeconds(0.6);
    EXPECT_EQ(completes, 2);
    Object::Destroy(door);
    // Stepping lets the destroy take effect; the component's tween must not outlive its object.
    h.Step(2);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST(TweenAnimation, RoutineWaitsForATweenToComplete) {
    engine::testing::Harness h;
    struct Spinner : Behaviour {
        bool done = false;
        IEnumerator Run() {
            // The routine is suspended here for 0.5 s, so the flag is still false at 0.4 s and set
            // by 0.6 s.
            co_await TweenLocalMoveX(transform(), 1.f, 0.5f).WaitForCompletion();
            done = true;
        }
    };
    auto* s = GameObject::Create("Roulette")->AddComponent<Spinner>();
    s->StartCoroutine(s->Run());
    h.StepSeconds(0.4);
    EXPECT_FALSE(s->done);
    h.StepSeconds(0.2);
    EXPECT_TRUE(s->done);
}
