/*
 * Drives a CharacterController frame by frame and checks where it ends up and what it touched.
 * Controller() builds the hero with its feet at the given point, and the Walker component on the
 * same object turns a speed set by the test, plus its own falling speed, into one Move call per
 * frame. Hits come back to the Walker during those moves. Tests usually let the hero settle on the
 * floor before they set a speed.
 */
#include "PhysicsFixtures.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/Physics.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using namespace physics_test;

namespace {
// A 2 m tall controller standing on the floor at `pos`, walked each frame by a component.
struct Walker : Behaviour {
    Vector3 speed{0, 0, 0};
    float fall = 0.f;
    int hits = 0;
    std::string lastHit;
    std::vector<std::string> touched;
    void Update() override {
        auto* cc = GetComponent<CharacterController>();
        // On the ground a small downward speed remains, so the next move touches the floor again
        // and the controller stays grounded. In the air the speed grows by gravity.
        fall = cc->isGrounded() ? -1.f : fall - 9.81f * Time::deltaTime();
        // Multiplied by the frame time once more, since Move takes a distance and not a speed.
        cc->Move((speed + Vector3(0, fall, 0)) * Time::deltaTime());
    }
    void OnControllerColliderHit(const ControllerColliderHit& h) override {
        ++hits;
        lastHit = h.gameObject()->name;
        // Keeps each name once, in the order of first contact, because lastHit alone would soon be
        // overwritten by the floor.
        if (std::find(touched.begin(), touched.end(), lastHit) == touched.end()) touched.push_back(lastHit);
    }
};

CharacterController* Controller(const Vector3& feet, Walker** walker = nullptr) {
    GameObject* g = GameObject::Create("Hero");
    g->transform()->SetPosition(feet);
    auto* cc = g->AddComponent<CharacterController>();
    // Lifts the 2 m shape by half its height, so the transform's position is the point at the feet
    // and its y can be compared with the ground directly.
    cc->SetCenter({0, 1, 0});
    auto* w = g->AddComponent<Walker>();
    if (walker) *walker = w;
    return cc;
}
} // namespace

TEST(CharacterController, FallsToTheGroundAndIsGrounded) {
    engine::testing::Harness h;
    Floor();
    Walker* w = nullptr;
    CharacterController* cc = Controller({0, 2, 0}, &w);
    h.StepSeconds(1.5);
    EXPECT_TRUE(cc->isGrounded());
    // The controller rests one skin width above the surface, here above y = 0.
    EXPECT_NEAR(cc->transform()->position().y, cc->skinWidth(), 0.01f);
    EXPECT_EQ(w->lastHit, "Floor");
    EXPECT_NEAR(cc->velocity().y, 0.f, 0.05f);
}

TEST(CharacterController, ClimbsAStepBelowItsOffsetAndStopsAtAHigherOne) {
    struct Case {
        float step;
        // Two heights lie below the offset of 0.3 and two above it.
        bool climbs;
    } cases[] = {{0.2f, true}, {0.28f, true}, {0.45f, false}, {0.8f, false}};
    for (const Case& c : cases) {
        engine::testing::Harness h;
        Floor();
        // The centre at half the height puts the step's bottom on the floor. With a length of 20
        // around z = 12 its front face is at z = 2.
        StaticBox("Step", {0, c.step / 2, 12}, {4, c.step, 20});
        Walker* w = nullptr;
        CharacterController* cc = Controller({0, 0.1f, 0}, &w);
        ASSERT_EQ(cc->stepOffset(), 0.3f);
        h.StepSeconds(0.5);
        w->speed = {0, 0, 3};
        // Two seconds at 3 m/s make 6 m, far beyond the face at z = 2, so only an obstacle can
        // keep the hero short of it.
        h.StepSeconds(2);
        const Vector3 p = cc->transform()->position();
        if (c.climbs) {
            EXPECT_GT(p.z, 2.5f) << c.step;
            EXPECT_NEAR(p.y, c.step + cc->skinWidth(), 0.02f) << c.step;
        } else {
            EXPECT_LT(p.z, 2.f - cc->radius() + 0.01f) << c.step;
            EXPECT_NEAR(p.y, cc->skinWidth(), 0.02f) << c.step;
            EXPECT_TRUE(HasFlag(cc->collisionFlags(), CollisionFlags::Sides)) << c.step;
        }
    }
}

TEST(CharacterController, SlidesAlongAWallAndKeepsOffSteepSlopes) {
    engine::testing::Harness h;
    Floor();
    // One unit thick around z = 3, so the near face is at z = 2.5.
    StaticBox("Wall", {0, 1, 3}, {20, 2, 1});
    Walker* w = nullptr;
    CharacterController* cc = Controller({0, 0.1f, 0}, &w);
    h.StepSeconds(0.3);
    // Into the wall at 45 degrees: the part along it remains.
    w->speed = {2, 0, 2};
    h.StepSeconds(2);
    const Vector3 p = cc->transform()->position();
    EXPECT_LT(p.z, 2.5f - cc->radius() + 0.01f);
    // The speed along the wall is 2 m/s for 2 s, about 4 m in all; a controller that stuck to the
    // wall would stay near 0.
    EXPECT_GT(p.x, 3.f);
    EXPECT_NE(std::find(w->touched.begin(), w->touched.end(), "Wall"), w->touched.end());

    // A 60 degree ramp (steeper than the 45 degree limit) is not climbed; a 30 degree one is.
    for (float angle : {60.f, 30.f}) {
        GameObject* ramp = StaticBox("Ramp", {20, 0, 0}, {10, 1, 4});
        // Turned about its centre, the ramp rises towards +x with its lower half below the floor.
        // At 30 degrees its upper end is about 2.9 high, near x = 24.1.
        ramp->transform()->SetRotation(Euler(0, 0, angle));
        cc->transform()->SetPosition({12, 0.1f, 0});
        w->speed = {3, 0, 0};
        // At 3 m/s the hero can get from x = 12 to x = 24 at most, so it does not run off the
        // upper end.
        h.StepSeconds(4);
        if (angle > 45.f) EXPECT_LT(cc->transform()->position().y, 1.f) << angle;
        else EXPECT_GT(cc->transform()->position().y, 2.f) << angle;
        // Removed at once, or the next ramp would stand in the same place as this one.
        Object::DestroyImmediate(ramp);
    }
}

TEST(CharacterController, ATransformWriteTeleportsIt) {
    engine::testing::Harness h;
    Floor();
    StaticBox("Ledge", {10, 2.5f, 0}, {4, 1, 4});
    Walker* w = nullptr;
    CharacterController* cc = Controller({0, 0.1f, 0}, &w);
    h.StepSeconds(0.5);
    // The ledge's top is at y = 3, so the hero starts 0.2 above it and has to land there.
    cc->transform()->SetPosition({10, 3.2f, 0});
    h.StepSeconds(0.5);
    EXPECT_NEAR(cc->transform()->position().x, 10.f, 1e-4f);
    EXPECT_NEAR(cc->transform()->position().y, 3.f + cc->skinWidth(), 0.02f);
    EXPECT_TRUE(cc->isGrounded());

    // Teleported into a wall, it is pushed out.
    StaticBox("Block", {-10, 1, 0}, {2, 2, 2});
    // The block begins at x = -11, so this point is 0.2 inside and the left side is the shortest
    // way out.
    cc->transform()->SetPosition({-10.8f, 0.1f, 0});
    h.Step(5);
    EXPECT_LT(cc->transform()->position().x, -11.f - cc->radius() + 0.01f);
}

TEST(CharacterController, ReportsTriggersAndIsSeenByQueries) {
    engine::testing::Harness h;
    Floor();
    GameObject* zone = Trigger("Zone", {0, 1, 4}, {2, 2, 2});
    auto* zoneLog = zone->AddComponent<ContactLog>();
    Walker* w = nullptr;
    CharacterController* cc = Controller({0, 0.1f, 0}, &w);
    auto* heroLog = cc->gameObject()->AddComponent<ContactLog>();
    w->speed = {0, 0, 3};
    // The zone covers z from 3 to 5, and 9 m of walking carries the hero right through it.
    h.StepSeconds(3);
    EXPECT_EQ(zoneLog->Folded(), (std::vector<std::string>{"TriggerEnter Hero", "TriggerStay Hero", "TriggerExit Hero"}));
    EXPECT_EQ(heroLog->Count("TriggerEnter Zone"), 1);
    RaycastHit hit;
    // The ray starts 5 m ahead at half the hero's height and looks back at it.
    ASSERT_TRUE(Physics::Raycast(cc->transform()->position() + Vector3(0, 1, 5), {0, 0, -1}, hit, 10.f));
    EXPECT_EQ(hit.collider, cc);

    cc->SetEnabled(false);
    // A disabled controller reports no contact flags and logs an error.
    EXPECT_EQ(cc->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_TRUE(h.Logged("inactive controller", LogLevel::Error));
}
