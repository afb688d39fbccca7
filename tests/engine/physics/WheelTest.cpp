/*
 * Drives a four-wheeled car over a flat floor and checks speed, wheel rotation, braking and
 * sideways sliding. Each run creates the harness, then the floor, then a Car, and lets the car
 * settle on its wheels before any torque is applied. Torque and steering persist between steps
 * until set again, so a test sets them once and then steps the world.
 */
#include "PhysicsFixtures.h"
#include "engine/physics/WheelCollider.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace engine;
using namespace physics_test;

namespace {
// A box body with four wheels on child objects. It creates objects in its constructor, so a
// harness must already exist.
struct Car {
    Rigidbody* body = nullptr;
    std::array<WheelCollider*, 4> wheels{}; // front left, front right, rear left, rear right

    Car() {
        GameObject* root = GameObject::Create("Car");
        root->transform()->SetPosition({0, 0.9f, 0});
        root->AddComponent<BoxCollider>()->SetSize({1.8f, 0.5f, 4.f});
        body = root->AddComponent<Rigidbody>();
        body->SetMass(1000.f);
        // The spots mirror each other in x and z, so the wheels share the load equally: 1000 / 4 =
        // 250 each, the sprung mass tested below.
        const Vector3 spots[4] = {{-0.9f, -0.2f, 1.4f}, {0.9f, -0.2f, 1.4f}, {-0.9f, -0.2f, -1.4f}, {0.9f, -0.2f, -1.4f}};
        for (int i = 0; i < 4; ++i) {
            GameObject* w = GameObject::Create("Wheel", root->transform());
            w->transform()->SetLocalPosition(spots[i]);
            wheels[static_cast<std::size_t>(i)] = w->AddComponent<WheelCollider>();
            wheels[static_cast<std::size_t>(i)]->SetRadius(0.35f);
        }
        // Lowers the centre of mass, which makes the car less prone to tip in a turn. Keeping x
        // and z at 0 keeps the four loads equal.
        body->SetCenterOfMass({0, -0.3f, 0});
    }
    void Motor(float torque) {
        for (auto* w : wheels) w->SetMotorTorque(torque);
    }
    void Brake(float torque) {
        for (auto* w : wheels) w->SetBrakeTorque(torque);
    }
    void Steer(float degrees) {
        wheels[0]->SetSteerAngle(degrees);
        wheels[1]->SetSteerAngle(degrees);
    }
    void SetSidewaysExtremumSlip(float slip) {
        for (auto* w : wheels) {
            WheelFrictionCurve c = w->sidewaysFriction();
            c.extremumSlip = slip;
            // Keeps the asymptote at least twice as far out as the extremum, so the curve's two
            // points stay in order: a slip of 1 needs an asymptote of 2 or more.
            c.asymptoteSlip = std::max(c.asymptoteSlip, slip * 2.f);
            w->SetSidewaysFriction(c);
        }
    }
    // Signed speed along the car's own axis, so reversing gives a negative value.
    float Forward() const { return glm::dot(body->velocity(), body->transform()->forward()); }
    float Sideways() const { return glm::dot(body->velocity(), body->transform()->right()); }
};
} // namespace

TEST(Wheels, MotorTorqueAcceleratesAndBrakeTorqueStops) {
    engine::testing::Harness h;
    Floor(400.f);
    Car car;
    h.StepSeconds(1);
    EXPECT_TRUE(car.wheels[0]->isGrounded());
    EXPECT_NEAR(car.wheels[0]->sprungMass(), 250.f, 1e-3f);
    EXPECT_NEAR(car.Forward(), 0.f, 0.05f) << "at rest it stays put";

    car.Motor(400.f);
    h.StepSeconds(3);
    const float speed = car.Forward();
    EXPECT_GT(speed, 5.f);
    // Circumference times turns per minute gives metres per minute; times 60 / 1000 makes that
    // km/h. With a radius of 0.35, 100 rpm is about 13.2 km/h.
    const float kmh = 2.f * Mathf::PI * car.wheels[0]->radius() * car.wheels[0]->rpm() * 60.f / 1000.f;
    EXPECT_NEAR(kmh, speed * 3.6f, speed * 3.6f * 0.05f) << "rolling wheels report the car's speed";
    Vector3 pos;
    Quaternion rot;
    car.wheels[0]->GetWorldPose(pos, rot);
    EXPECT_NEAR(pos.y, car.wheels[0]->radius(), 0.03f) << "the wheel sits on the ground";

    // The motor torque would otherwise go on working against the brakes.
    car.Motor(0.f);
    car.Brake(3000.f);
    h.StepSeconds(3);
    EXPECT_NEAR(car.Forward(), 0.f, 0.05f);
    EXPECT_NEAR(car.wheels[0]->rpm(), 0.f, 1.f);
}

TEST(Wheels, LargerSidewaysExtremumSlipSlidesMoreInATurn) {
    // Both runs get their own world and the same inputs, so the slip value is the only difference
    // between them.
    auto slide = [](float extremumSlip) {
        engine::testing::Harness h;
        Floor(600.f);
        Car car;
        car.SetSidewaysExtremumSlip(extremumSlip);
        h.StepSeconds(0.5);
        car.Motor(600.f);
        h.StepSeconds(3);
        car.Motor(150.f);
        car.Steer(25.f);
        float sum = 0.f;
        const int frames = 90;
        for (int i = 0; i < frames; ++i) {
            h.Step();
            // The absolute value keeps slides to the left and right from cancelling out in the
            // average.
            sum += std::abs(car.Sideways());
        }
        return sum / frames;
    };
    const float grippy = slide(0.2f);
    const float slidy = slide(1.f);
    EXPECT_GT(slidy, grippy * 1.5f) << grippy << " vs " << slidy;
}
