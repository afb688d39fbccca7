/*
 * Checks rigid body motion against values worked out by hand. Each case creates a Harness before
 * its objects, sets up bodies with the shared fixtures, applies a velocity, force or transform
 * write, and then steps the simulation before reading the result. Several expected numbers rest on
 * a fixed step of 0.02 s. Tolerances are tight where one step is measured and wide where contacts
 * or many steps add up.
 */
#include "PhysicsFixtures.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace physics_test;

TEST(Body, DroppedBoxComesToRestOnTheFloor) {
    engine::testing::Harness h;
    Floor();
    Rigidbody* rb = DynamicBox("Box", {0, 3, 0});
    h.StepSeconds(3);
    // The floor's top is at 0 and the box is 1 high, so its centre rests at 0.5. The fall of 2.5 m
    // takes about 0.7 s, which leaves over two seconds to settle.
    EXPECT_NEAR(rb->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(rb->velocity().y, 0.f, 0.05f);
}

TEST(Body, LaunchPeaksAtTheHeightOfTheFormula) {
    engine::testing::Harness h;
    Rigidbody* rb = DynamicSphere("Ball", {0, 0, 0});
    const float height = 3.f;
    // From v = sqrt(2 * g * h): with 9.81 and 3 m this is about 7.67 m/s, and the top is reached
    // after roughly 0.78 s.
    rb->SetVelocity({0, std::sqrt(2.f * height * std::abs(Physics::gravity().y)), 0});
    float peak = 0.f;
    for (int i = 0; i < 120; ++i) {
        h.Step();
        // The highest sample is kept because no step has to land exactly on the top of the arc.
        peak = std::max(peak, rb->position().y);
    }
    // One fixed step of the launch speed is the discretisation error.
    EXPECT_NEAR(peak, height, 0.08f);
}

// Velocity change after one step for each force mode on a 2 kg body without gravity, from rest:
// Force: F / m * dt; Acceleration: a * dt; Impulse: J / m; VelocityChange: dv.
TEST(Body, ForceModesFollowThePlatformFormulas) {
    struct Case {
        ForceMode mode;
        float expected;
    } cases[] = {{ForceMode::Force, 10.f / 2.f * 0.02f},
                 {ForceMode::Acceleration, 10.f * 0.02f},
                 {ForceMode::Impulse, 10.f / 2.f},
                 {ForceMode::VelocityChange, 10.f}};
    for (const Case& c : cases) {
        engine::testing::Harness h;
        Rigidbody* rb = DynamicSphere("Ball", {0, 0, 0});
        rb->SetMass(2.f);
        rb->SetUseGravity(false);
        rb->SetAngularDrag(0.f);
        h.Step(2);
        rb->AddForce({10, 0, 0}, c.mode);
        EXPECT_EQ(rb->velocity().x, 0.f) << "a velocity read does not include pending forces";
        const int before = Time::frameCount();
        // A frame need not contain a physics step, so this waits for the first change and then
        // allows two frames at most. Stopping there also means that the force has acted for one
        // step.
        h.StepUntil([&] { return rb->velocity().x != 0.f; }, 10);
        EXPECT_LE(Time::frameCount() - before, 2);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
    }
}

TEST(Body, DragSlowsAndTorqueTurns) {
    engine::testing::Harness h;
    Rigidbody* rb = DynamicSphere("Ball", {0, 0, 0});
    rb->SetUseGravity(false);
    rb->SetDrag(1.f);
    rb->SetVelocity({5, 0, 0});
    rb->AddTorque({0, 1, 0}, ForceMode::VelocityChange);
    h.StepUntil([&] { return rb->angularVelocity().y != 0.f; }, 10);
    // Drag divides the speed by 1 + drag * dt in each step. After one step 5 becomes 5 / 1.02,
    // about 4.902.
    EXPECT_NEAR(rb->velocity().x, 5.f / (1.f + 0.02f), 1e-3f);
    // The torque adds 1 rad/s whatever the inertia, and 0.05 is the angular drag of a body that
    // was not given another.
    EXPECT_NEAR(rb->angularVelocity().y, 1.f / (1.f + 0.05f * 0.02f), 1e-3f);
}

TEST(Body, KinematicSwitchZeroesVelocityAndStopsGravity) {
    engine::testing::Harness h;
    Rigidbody* rb = DynamicSphere("Ball", {0, 5, 0});
    h.StepSeconds(0.3);
    // The body must really be moving, about 2.9 m/s by now, or the zero below would prove nothing.
    ASSERT_LT(rb->velocity().y, -1.f);
    rb->SetIsKinematic(true);
    EXPECT_EQ(rb->velocity(), Vector3(0));
    const float y = rb->position().y;
    h.StepSeconds(0.3);
    EXPECT_EQ(rb->position().y, y);
    rb->SetIsKinematic(false);
    // The speed from before the switch is not brought back; the body starts again from rest.
    EXPECT_EQ(rb->velocity(), Vector3(0));
    h.StepSeconds(0.1);
    EXPECT_LT(rb->position().y, y);
}

TEST(Body, ConstraintsFreezeAxes) {
    engine::testing::Harness h;
    Rigidbody* rb = DynamicSphere("Ball", {0, 5, 0});
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb->SetVelocity({1, 3, 0});
    rb->AddTorque({0, 0, 5}, ForceMode::VelocityChange);
    h.StepSeconds(0.5);
    // The frozen axis ignores both gravity and the upward 3 m/s. The free x axis still covers
    // about 0.5 m in the half second.
    EXPECT_NEAR(rb->position().y, 5.f, 1e-4f);
    EXPECT_GT(rb->position().x, 0.4f);
    EXPECT_EQ(rb->angularVelocity(), Vector3(0));
}

TEST(Body, TransformWritesTeleportAndStepsWriteTransformsBack) {
    engine::testing::Harness h;
    Floor();
    Rigidbody* rb = DynamicBox("Box", {0, 0.5f, 0});
    h.StepSeconds(0.5);
    rb->transform()->SetPosition({4, 3, 0});
    h.Step(2);
    EXPECT_NEAR(rb->position().x, 4.f, 1e-4f);
    // The body stays dynamic after the teleport, so it already falls from the new height while x
    // keeps the written value.
    EXPECT_LT(rb->position().y, 3.f);
    EXPECT_EQ(rb->position(), rb->transform()->position());

    // A parent's write moves the body too.
    GameObject* parent = GameObject::Create("Parent");
    rb->transform()->SetParent(parent->transform());
    h.StepSeconds(2);
    // The parent was at the origin, so moving it by 6 in z shifts the resting child by the same
    // amount.
    parent->transform()->SetPosition({0, 0, 6});
    h.Step(2);
    EXPECT_NEAR(rb->position().z, 6.f, 1e-3f);
}

TEST(Body, MovePositionCarriesAKinematicPlatformAndItsRider) {
    engine::testing::Harness h;
    Rigidbody* platform = DynamicBox("Platform", {0, 0, 0}, {4, 0.5f, 4});
    platform->SetIsKinematic(true);
    // The platform's top is at 0.25 and the rider's half height is 0.5, so it starts 0.01 above
    // its resting place.
    Rigidbody* rider = DynamicBox("Rider", {0, 0.76f, 0});
    h.StepSeconds(1);
    for (int i = 0; i < 50; ++i) {
        // The target is worked out from the position read at that moment, so the 50 pushes of 0.02
        // add up to 1 m at most. The checks below therefore ask only for a lower bound.
        platform->MovePosition(platform->position() + Vector3(0.02f, 0, 0));
        h.Step();
    }
    EXPECT_GT(platform->position().x, 0.5f);
    EXPECT_GT(rider->position().x, 0.3f) << "friction carries the rider along";
}

TEST(Body, CompoundBodyFallsAsOneWithAChildCollider) {
    engine::testing::Harness h;
    Floor();
    GameObject* root = GameObject::Create("Dumbbell");
    root->transform()->SetPosition({0, 2, 0});
    root->AddComponent<SphereCollider>()->SetRadius(0.5f);
    GameObject* child = GameObject::Create("End", root->transform());
    child->transform()->SetLocalPosition({2, 0, 0});
    child->AddComponent<SphereCollider>()->SetRadius(0.5f);
    // Added after both colliders, and it still has to take in the one on the child.
    auto* rb = root->AddComponent<Rigidbody>();
    EXPECT_EQ(child->GetComponent<Collider>()->attachedRigidbody(), rb);
    // Two equal spheres at x = 0 and x = 2 balance at x = 1.
    EXPECT_NEAR(rb->centerOfMass().x, 1.f, 1e-4f);
    h.StepSeconds(3);
    EXPECT_NEAR(root->transform()->position().y, 0.5f, 0.03f);
    EXPECT_NEAR(child->transform()->position().y, 0.5f, 0.03f);
    EXPECT_NEAR(Distance(root->transform()->position(), child->transform()->position()), 2.f, 1e-3f);
}

TEST(Body, WorldGravityChangesAtRunTimeAndBodiesMayIgnoreIt) {
    engine::testing::Harness h;
    Rigidbody* a = DynamicSphere("A", {0, 10, 0});
    Rigidbody* b = DynamicSphere("B", {5, 10, 0});
    b->SetUseGravity(false);
    Physics::SetGravity({0, -0.5f, 0});
    h.StepSeconds(1);
    EXPECT_NEAR(a->velocity().y, -0.5f, 0.02f);
    EXPECT_EQ(b->velocity().y, 0.f);
    Physics::SetGravity({0, -9.81f, 0});
    h.StepSeconds(0.5);
    // Half a second at 9.81 adds about -4.9 to the -0.5 gained before, so roughly -5.4 is
    // expected.
    EXPECT_LT(a->velocity().y, -4.f);
}

TEST(Body, SameInputsGiveTheSameResults) {
    auto run = [] {
        engine::testing::Harness h;
        Floor();
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 20; ++i)
            bodies.push_back(DynamicBox("Box", {0.3f * static_cast<float>(i % 3), 1.f + 1.1f * static_cast<float>(i), 0.2f * static_cast<float>(i % 2)}));
        h.StepSeconds(4);
        std::vector<float> out;
        for (Rigidbody* rb : bodies) {
            const Vector3 p = rb->position();
            // Plain numbers are copied out because the bodies belong to a world that ends with
            // this call.
            out.insert(out.end(), {p.x, p.y, p.z});
        }
        return out;
    };
    // Compared bit for bit, without a tolerance, between two worlds built from scratch.
    EXPECT_EQ(run(), run());
}

TEST(Body, RestingBodiesSleepAndWakeWhenTouched) {
    engine::testing::Harness h;
    GameObject* floor = Floor();
    Rigidbody* rb = DynamicBox("Box", {0, 0.5f, 0});
    h.StepSeconds(3);
    EXPECT_TRUE(rb->IsSleeping());
    // At 5 m/s the box rises about 1.3 m and is back after a second, so the 4 s that follow are
    // enough to fall asleep again.
    rb->AddForce({0, 5, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(rb->IsSleeping());
    h.StepSeconds(4);
    EXPECT_TRUE(rb->IsSleeping());
    // The floor going away wakes what rests on it, asleep or about to be.
    rb->WakeUp();
    h.StepSeconds(1.9);
    floor->SetActive(false);
    h.StepSeconds(0.5);
    // Half a second of free fall is about 1.2 m, taking the centre from 0.5 to about -0.7. A body
    // that stayed asleep would still be at 0.5.
    EXPECT_LT(rb->position().y, -0.5f);
}
