// What changes around bodies at rest must still take effect: steps only look at what changed.
#include "PhysicsFixtures.h"
#include "engine/physics/Physics.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using namespace physics_test;

namespace {
// A box asleep on the floor, with a thin trigger on a child object hovering above it.
struct Resting {
    engine::testing::Harness h;
    GameObject* floor = Floor();
    Rigidbody* sleeper = DynamicBox("Sleeper", {0, 0.5f, 0});
    GameObject* sensor = GameObject::Create("Sensor", sleeper->transform());

    Resting() {
        sensor->transform()->SetLocalPosition({0, 2.5f, 0});
        auto* box = sensor->AddComponent<BoxCollider>();
        box->SetSize({1, 0.5f, 1});
        box->SetIsTrigger(true);
        h.StepSeconds(3);
    }
};
} // namespace

// Listeners added once everything is live and asleep: a ball dropped through the sensor onto the box.
TEST(Resting, ListenersAddedLaterHearContacts) {
    struct Case {
        const char* target;
        std::vector<std::string> once; // each heard exactly once
    } cases[] = {
        // The sensor's messages also go to its body's object.
        {"Sleeper", {"TriggerEnter Ball", "TriggerExit Ball", "CollisionEnter Ball"}},
        {"Sensor", {"TriggerEnter Ball", "TriggerExit Ball"}},
        {"Floor", {"CollisionEnter Sleeper"}},
    };
    for (const Case& c : cases) {
        Resting r;
        ASSERT_TRUE(r.sleeper->IsSleeping());
        GameObject* target = GameObject::Find(c.target);
        ASSERT_NE(target, nullptr);
        auto* log = target->AddComponent<ContactLog>();
        r.h.Step();
        DynamicSphere("Ball", {0, 5, 0});
        r.h.StepSeconds(2);
        for (const std::string& e : c.once)
            EXPECT_EQ(log->Count(e), 1) << c.target << ": " << e;
    }
}

// The floor changed under a sleeping box: the box follows.
TEST(Resting, FloorChangesUnderASleepingBodyTakeEffect) {
    struct Case {
        const char* what;
        std::function<void(GameObject* floor)> change;
        float restY;
    } cases[] = {
        {"moved down",
         [](GameObject* f) {
             f->transform()->SetPosition({0, -2.5f, 0});
         },
         -1.5f},
        {"to an ignored layer", [](GameObject* f) { f->layer = 9; }, -1e9f},
        {"to a colliding layer", [](GameObject* f) { f->layer = 10; }, 0.5f},
    };
    for (const Case& c : cases) {
        Resting r;
        Physics::IgnoreLayerCollision(0, 9);
        ASSERT_TRUE(r.sleeper->IsSleeping());
        c.change(r.floor);
        r.h.StepSeconds(1.5);
        if (c.restY < -1e8f)
            EXPECT_LT(r.sleeper->position().y, -2.f) << c.what << ": falls through";
        else
            EXPECT_NEAR(r.sleeper->position().y, c.restY, 0.03f) << c.what;
        EXPECT_EQ(r.sleeper->position(), r.sleeper->transform()->position()) << c.what;
    }
}

// A move lands, and is written back, whether the body sleeps before it or is put to sleep after it.
TEST(Resting, MovePositionLandsOnABodyThatSleeps) {
    struct Case {
        bool asleepBefore, sleepAfter;
    } cases[] = {{true, false}, {false, true}, {true, true}};
    for (const Case& c : cases) {
        Resting r;
        if (!c.asleepBefore) r.sleeper->WakeUp();
        const Vector3 to{3, 0.5f, 1};
        r.sleeper->MovePosition(to);
        r.sleeper->MoveRotation(Euler(0, 90, 0));
        if (c.sleepAfter) r.sleeper->Sleep();
        r.h.StepSeconds(0.05);
        const std::string label = std::to_string(c.asleepBefore) + std::to_string(c.sleepAfter);
        EXPECT_NEAR(Distance(r.sleeper->position(), to), 0.f, 0.02f) << label;
        EXPECT_NEAR(Distance(r.sleeper->transform()->position(), to), 0.f, 0.02f) << label;
        EXPECT_NEAR(Distance(r.sensor->transform()->position(), to + Vector3(0, 2.5f, 0)), 0.f, 0.02f)
            << label;
        r.h.StepSeconds(1);
        EXPECT_NEAR(Distance(r.sleeper->transform()->position(), to), 0.f, 0.03f) << label;
    }
}

// A body asleep at the step had no velocity, whatever it had before it slept.
TEST(Resting, RelativeVelocityAgainstASleepingBody) {
    engine::testing::Harness h;
    Rigidbody* sleeper = DynamicBox("Sleeper", {0, 0, 0});
    sleeper->SetUseGravity(false);
    sleeper->SetVelocity({5, 0, 0});
    h.Step(3);
    sleeper->Sleep();
    auto* sleeperLog = sleeper->gameObject()->AddComponent<ContactLog>();
    Rigidbody* ball = DynamicSphere("Ball", {sleeper->position().x, 3, 0});
    auto* ballLog = ball->gameObject()->AddComponent<ContactLog>();
    Vector3 ballBefore{0, 0, 0};
    ASSERT_TRUE(h.StepUntil(
        [&] {
            if (sleeperLog->Count("CollisionEnter Ball") > 0) return true;
            ballBefore = ball->velocity();
            return false;
        },
        200));
    ASSERT_LT(ballBefore.y, -4.f);
    EXPECT_NEAR(Distance(sleeperLog->enterRelativeVelocity, ballBefore), 0.f, 1e-3f);
    EXPECT_NEAR(Distance(ballLog->enterRelativeVelocity, -ballBefore), 0.f, 1e-3f);
}

// A handler hands the listening over to a component it adds, on its own object or the other side's,
// then goes: the contact goes on being heard through its exit and the next enter.
TEST(Resting, AListenerAddedByAHandlerTakesOver) {
    struct HandOver : Behaviour {
        bool onOther = false;
        ContactLog** added = nullptr; // outlives the handler
        void OnCollisionEnter(const Collision& c) override {
            if (*added) return;
            *added = (onOther ? c.gameObject() : gameObject())->AddComponent<ContactLog>();
            Object::Destroy(this);
        }
    };
    for (bool onOther : {false, true}) {
        engine::testing::Harness h;
        Floor();
        Rigidbody* box = DynamicBox("Box", {0, 0.5f, 0});
        auto* hand = box->gameObject()->AddComponent<HandOver>();
        ContactLog* log = nullptr;
        hand->onOther = onOther;
        hand->added = &log;
        h.Step(5);
        ASSERT_NE(log, nullptr);
        h.StepSeconds(3); // asleep on the floor
        box->transform()->SetPosition({0, 3, 0});
        h.StepSeconds(2);
        const std::string other = onOther ? "Box" : "Floor";
        EXPECT_EQ(log->Folded(),
                  (std::vector<std::string>{"CollisionStay " + other, "CollisionExit " + other,
                                            "CollisionEnter " + other, "CollisionStay " + other}))
            << (onOther ? "on the floor" : "on the box");
    }
}
