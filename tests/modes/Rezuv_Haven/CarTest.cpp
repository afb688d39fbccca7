// The car controller on scripted wheels: pedals, steering, handbrake and the stop once nothing is pressed.
#include "modes/Rezuv_Haven/Car/ButtonCarMove.h"
#include "modes/Rezuv_Haven/Car/Car.h"
#include "modes/Rezuv_Haven/Car/CarChassis.h"
#include "modes/Rezuv_Haven/Car/DusklinCarController.h"
#include "modes/Rezuv_Haven/Car/DusklinTouchInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace Rezuv_Haven;
using engine::Vector3;

// Wheels that do what they are told and read back what the test sets.
struct FakeChassis final : CarChassis {
    struct W {
        float motor = 0, brake = 0, steer = 0, radius = 0.35f, rpm = 0;
        engine::WheelFrictionCurve sideways = engine::WheelFrictionCurve::Sideways();
    };
    std::array<W, 4> wheels{};
    // The two velocities are independent: writing the first does not change what LocalVelocity
    // returns, so a test sets both if it needs both.
    Vector3 velocity{0, 0, 0}, local{0, 0, 0}, centre{0, 0, 0};
    // Counts the controller's own writes, which shows how often it slows the car, not just that it
    // does.
    int velocityWrites = 0;

    W& at(Wheel w) { return wheels[static_cast<std::size_t>(w)]; }
    const W& at(Wheel w) const { return wheels[static_cast<std::size_t>(w)]; }
    void SetMotorTorque(Wheel w, float t) override { at(w).motor = t; }
    float MotorTorque(Wheel w) const override { return at(w).motor; }
    void SetBrakeTorque(Wheel w, float t) override { at(w).brake = t; }
    float BrakeTorque(Wheel w) const override { return at(w).brake; }
    float SteerAngle(Wheel w) const override { return at(w).steer; }
    void SetSteerAngle(Wheel w, float d) override { at(w).steer = d; }
    float Radius(Wheel w) const override { return at(w).radius; }
    float Rpm(Wheel w) const override { return at(w).rpm; }
    engine::WheelFrictionCurve SidewaysFriction(Wheel w) const override { return at(w).sideways; }
    void SetSidewaysFriction(Wheel w, const engine::WheelFrictionCurve& c) override { at(w).sideways = c; }
    void WorldPose(Wheel, Vector3&, engine::Quaternion&) const override {}
    Vector3 Velocity() const override { return velocity; }
    void SetVelocity(const Vector3& v) override {
        velocity = v;
        ++velocityWrites;
    }
    Vector3 LocalVelocity() const override { return local; }
    void SetCenterOfMass(const Vector3& c) override { centre = c; }
};

class FakeCar : public ::testing::Test {
protected:
    engine::testing::Harness h;
    // Points into the chassis the car owns, so it is valid only as long as the car's component
    // keeps that chassis.
    FakeChassis* wheels = nullptr;
    DusklinCarController* car = nullptr;
    Car* marker = nullptr;
    std::array<DusklinTouchInput*, 5> pedals{}; // throttle, reverse, left, right, handbrake

    FakeCar() {
        engine::GameObject* go = engine::GameObject::Create("Car");
        marker = go->AddComponent<Car>();
        car = go->AddComponent<DusklinCarController>();
        car->car = marker;
        car->maxSpeed = 60;
        car->maxReverseSpeed = 20;
        car->accelerationMultiplier = 4;
        car->brakeForce = 350;
        car->decelerationMultiplier = 2;
        car->handbrakeDriftMultiplier = 5;
        car->bodyMassCenter = {0, 0.3f, 0};
        car->useTouchControls = true;
        auto chassis = std::make_unique<FakeChassis>();
        wheels = chassis.get();
        car->chassis = std::move(chassis);
        const char* names[5] = {"throttle", "reverse", "left", "right", "handbrake"};
        for (int i = 0; i < 5; ++i)
            pedals[static_cast<std::size_t>(i)] =
                engine::GameObject::Create(names[i])->AddComponent<DusklinTouchInput>();
        // Tuning and chassis are in place by now, because the controller's first frame writes the
        // centre of mass and copies the slip from them.
        h.Step(1);
    }
    // In the car with the five buttons bound.
    void Join() {
        marker->SetIsJoin(true);
        car->BindButtons(pedals[0]->gameObject(), pedals[1]->gameObject(), pedals[2]->gameObject(),
                         pedals[3]->gameObject(), pedals[4]->gameObject());
    }
    void Hold(int pedal, bool down) { pedals[static_cast<std::size_t>(pedal)]->buttonPressed = down; }
    float Motor(Wheel w = Wheel::FrontLeft) { return wheels->at(w).motor; }
    float Brake(Wheel w = Wheel::FrontLeft) { return wheels->at(w).brake; }
};

TEST_F(FakeCar, StartSetsTheCentreOfMassAndCopiesTheBaseSlip) {
    EXPECT_EQ(wheels->centre, Vector3(0, 0.3f, 0));
    EXPECT_EQ(car->FLWextremumSlip, engine::WheelFrictionCurve::Sideways().extremumSlip);
    // No button is bound yet at this point, although touch controls are on, hence the warning.
    EXPECT_TRUE(h.Logged("One or more touch control buttons are missing", engine::LogLevel::Warning));
}

TEST_F(FakeCar, ThrottleReachesOneInAThirdOfASecondWithTorqueOnEveryWheel) {
    Join();
    Hold(0, true);
    // A third of a second is 20 frames at 60 a second: 19 leave the axis just short of 1, and 2
    // more must reach it and stop there.
    h.Step(19);
    EXPECT_LT(car->throttleAxis, 1.f);
    // 4 is the car's accelerationMultiplier, so torque follows the axis and peaks at 4 * 50 * 1 =
    // 200.
    EXPECT_FLOAT_EQ(Motor(), 4 * 50 * car->throttleAxis);
    h.Step(2);
    EXPECT_EQ(car->throttleAxis, 1.f);
    for (const Wheel w : kWheels) {
        EXPECT_EQ(Motor(w), 200.f);
        EXPECT_EQ(Brake(w), 0.f);
    }
}

struct TopSpeedCase {
    const char* name;
    int maxSpeed;
    float carSpeed; // km/h
    bool torque;
};

class FakeCarTopSpeed : public FakeCar, public ::testing::WithParamInterface<TopSpeedCase> {};

// The speed is rounded half to even before it is held against the top speed.
TEST_P(FakeCarTopSpeed, TorqueOnlyBelowTheRoundedTopSpeed) {
    const TopSpeedCase c = GetParam();
    car->maxSpeed = c.maxSpeed;
    // No frame is stepped after this, so the controller's update can't replace the speed set by
    // hand before GoForward reads it.
    car->carSpeed = c.carSpeed;
    car->throttleAxis = 1;
    car->GoForward();
    EXPECT_EQ(Motor() > 0, c.torque) << Motor();
}

// Halves go to the even neighbour: 59.5 becomes 60 and is at the top of 60, 58.5 becomes 58 and
// stays below 59, 57.5 becomes 58 and reaches 58.
INSTANTIATE_TEST_SUITE_P(Cases, FakeCarTopSpeed,
                         ::testing::Values(TopSpeedCase{"below", 60, 59.4f, true},
                                           TopSpeedCase{"halfUpToTheTop", 60, 59.5f, false},
                                           TopSpeedCase{"atTheTop", 60, 60.f, false},
                                           TopSpeedCase{"halfDownToEven", 59, 58.5f, true},
                                           TopSpeedCase{"halfUpToEven", 58, 57.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeCar, ReverseWhileRollingForwardBrakes) {
    // At a forward speed of 1.5 the pedal brakes with the full brakeForce; at 0.5 the car counts
    // as slow enough, so the brake is let go and the torque turns negative.
    car->localVelocityZ = 1.5f;
    car->GoReverse();
    for (const Wheel w : kWheels)
        EXPECT_EQ(Brake(w), 350.f);
    EXPECT_EQ(Motor(), 0.f);
    car->localVelocityZ = 0.5f;
    car->GoReverse();
    EXPECT_EQ(Brake(), 0.f);
    EXPECT_LT(Motor(), 0.f);
}

TEST_F(FakeCar, ReleaseStartsOneDecelerationThatStopsTheCarBelowAQuarterMetrePerSecond) {
    Join();
    Hold(0, true);
    h.Step(5);
    Hold(0, false);
    wheels->velocity = {0, 0, 10};
    wheels->velocityWrites = 0;
    h.Step(1);
    EXPECT_TRUE(car->IsDecelerating());
    EXPECT_EQ(wheels->velocityWrites, 1);
    // Each slowing step divides the velocity by 1.05, so 10 becomes about 9.52. Falling below 0.25
    // takes 76 such steps, or about 7.6 s at one every tenth of a second, which fits into the 11 s
    // stepped below.
    EXPECT_FLOAT_EQ(wheels->velocity.z, 10.f / 1.05f);
    EXPECT_EQ(Motor(), 0.f);
    // One step every tenth of a second, not one a frame.
    h.StepSeconds(1.0);
    // Ten steps are due in this second on top of the first one; the range leaves room for frame
    // timing.
    EXPECT_GE(wheels->velocityWrites, 8);
    EXPECT_LE(wheels->velocityWrites, 12);
    h.StepSeconds(10);
    EXPECT_EQ(wheels->velocity, Vector3(0, 0, 0));
    EXPECT_FALSE(car->IsDecelerating());
    // The speed alone would not show a deceleration that goes on writing zeros, so the write count
    // must stand still too.
    const int writes = wheels->velocityWrites;
    h.StepSeconds(1);
    EXPECT_EQ(wheels->velocityWrites, writes) << "stopped for good";
}

TEST_F(FakeCar, HandbrakeLoosensTheGripFromOneOverTheMultiplierAndRecoveryRestoresItExactly) {
    Join();
    const float base = car->FLWextremumSlip;
    Hold(4, true);
    h.Step(1);
    EXPECT_EQ(car->driftingAxis, 1.f / 5);
    EXPECT_TRUE(car->isTractionLocked);
    h.Step(10);
    const float axis = car->driftingAxis;
    EXPECT_GT(axis, 0.2f);
    // The slip is base * 5 * axis. At the starting axis of 1 / 5 this equals the base, so the grip
    // loosens from its normal value without a jump.
    for (const Wheel w : kWheels)
        EXPECT_EQ(wheels->at(w).sideways.extremumSlip, base * 5 * axis);
    Hold(4, false);
    h.Step(1);
    EXPECT_FALSE(car->isTractionLocked);
    EXPECT_GT(car->PendingRecoveries(), 0);
    h.StepSeconds(2);
    // Compared exactly: recovery must end on the stored base and not just near it.
    for (const Wheel w : kWheels)
        EXPECT_EQ(wheels->at(w).sideways.extremumSlip, base);
    EXPECT_EQ(car->driftingAxis, 0.f);
    EXPECT_EQ(car->PendingRecoveries(), 0);
}

TEST_F(FakeCar, SteeringEasesTheFrontWheelsAndComesBackToStraight) {
    Join();
    Hold(2, true);
    h.Step(30);
    EXPECT_EQ(car->steeringAxis, -1.f);
    // Left is negative. The front wheel is eased towards its angle and so is checked with a
    // tolerance, while the axis has reached -1 exactly.
    EXPECT_NEAR(wheels->at(Wheel::FrontLeft).steer, -27.f, 0.1f);
    EXPECT_EQ(wheels->at(Wheel::RearLeft).steer, 0.f);
    Hold(2, false);
    h.Step(60);
    EXPECT_EQ(car->steeringAxis, 0.f);
    EXPECT_NEAR(wheels->at(Wheel::FrontRight).steer, 0.f, 1.f);
}

TEST_F(FakeCar, NobodyInItAppliesNoControl) {
    Hold(0, true);
    h.Step(10);
    EXPECT_EQ(Motor(), 0.f);
    EXPECT_EQ(car->throttleAxis, 0.f);
}

TEST_F(FakeCar, AMissingButtonWarnsAndKeepsTheBinding) {
    Join();
    ASSERT_TRUE(car->touchControlsSetup);
    // One button is removed and another replaced at once. The setup must check them before taking
    // any over, so throttlePTI still points to the first pedal and not to the new one.
    car->reverseButton = {};
    car->throttleButton =
        engine::GameObject::Create("other")->AddComponent<DusklinTouchInput>()->gameObject();
    car->ForceSetupTouchControls();
    EXPECT_TRUE(h.Logged("One or more touch control buttons are missing. Please assign them before using the "
                         "controls.",
                         engine::LogLevel::Warning));
    EXPECT_TRUE(car->touchControlsSetup);
    EXPECT_EQ(car->throttlePTI.get(), pedals[0]);
}

TEST_F(FakeCar, ParkingLeavesNoTorqueAndNoPedalHeld) {
    Join();
    Hold(0, true);
    h.Step(10);
    ASSERT_GT(Motor(), 0.f);
    car->Park();
    // Read without stepping a frame: Park itself clears the torque, sets the brakes to brakeForce
    // and releases the pedal.
    for (const Wheel w : kWheels) {
        EXPECT_EQ(Motor(w), 0.f);
        EXPECT_EQ(Brake(w), 350.f);
    }
    EXPECT_FALSE(pedals[0]->buttonPressed);
}

TEST(CarButton, PressWithoutACurrentCarOnlyMarksItPressed) {
    engine::testing::Harness h;
    auto* button = engine::GameObject::Create("btn_Throttle")->AddComponent<ButtonCarMove>();
    button->buttonType = ButtonState::Up;
    h.Step(1);
    // No car is set as current here, so the press has nothing to drive and just sets the flag.
    button->OnClickDown();
    EXPECT_TRUE(button->isPressed);
    button->OnClickUp();
    EXPECT_FALSE(button->isPressed);
}

} // namespace
