// The bicycle: its steering and drive on a body that records each push, its hop, its glide and the rider's
// animation, then the real bike template on real physics.
#include "modes/BikeMaster/bike/BicycleController.h"
#include "modes/BikeMaster/bike/BikeAnimator.h"

#include "shell/ui/Joystick.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace biketest {
namespace {

using engine::ForceMode;
using engine::Vector3;
using TrundleScripts::BicycleController;

// A body that moves only when told and keeps every push with its mode.
class RecordingBody : public TrundleScripts::BikeBody {
public:
    // The mode is kept with the force because the same vector means different things as an
    // acceleration and as a velocity change.
    struct Push {
        Vector3 force;
        ForceMode mode;
    };
    // Borrowed from the fixture, which can then read and clear the log while the bicycle owns the
    // body.
    std::vector<Push>* pushes;
    // The body starts 0.3 above the floor, whose top is at y 0: centre -0.5 plus half its height
    // of 1.
    Vector3 v{0, 0, 0}, w{0, 0, 0}, p{0, 0.3f, 0};
    engine::Quaternion q = engine::Quat::identity;
    // The glide tests expect these two drags, 1 and 2, to be back once a glide is over.
    float d = 1, ad = 2;
    bool gravity = true;

    explicit RecordingBody(std::vector<Push>* log) : pushes(log) {}
    Vector3 velocity() const override { return v; }
    void SetVelocity(const Vector3& x) override { v = x; }
    Vector3 angularVelocity() const override { return w; }
    void SetAngularVelocity(const Vector3& x) override { w = x; }
    Vector3 position() const override { return p; }
    void MovePosition(const Vector3& x) override { p = x; }
    engine::Quaternion rotation() const override { return q; }
    void SetRotation(const engine::Quaternion& x) override { q = x; }
    // A push is logged and changes no velocity, so a test that wants the resulting speed has to
    // add the push itself.
    void AddForce(const Vector3& f, ForceMode m) override { pushes->push_back({f, m}); }
    void SetCenterOfMass(const Vector3&) override {}
    float drag() const override { return d; }
    void SetDrag(float x) override { d = x; }
    float angularDrag() const override { return ad; }
    void SetAngularDrag(float x) override { ad = x; }
    void SetUseGravity(bool on) override { gravity = on; }
};

// Runs a BicycleController on a RecordingBody in place of a Rigidbody: the test sets position and
// velocity by hand, then reads what the controller asked of the body.
class Bicycle : public ::testing::Test {
protected:
    engine::testing::Harness h;
    std::vector<RecordingBody::Push> pushes;
    // Not owned. The bicycle holds the recorder after SetBody, so this pointer is good as long as
    // the bicycle keeps that body.
    RecordingBody* body = nullptr;
    BicycleController* bike = nullptr;
    shell::Joystick* stick = nullptr;

    void SetUp() override {
        // Ground under the body's spot, so the probe finds it.
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
        stick = engine::GameObject::Create("Stick")->AddComponent<shell::Joystick>();
        engine::GameObject* go = engine::GameObject::Create("Bicycle");
        // The object stays inactive until the body, the stick and the tuning are set, so the
        // controller first becomes active with them in place.
        go->SetActive(false);
        bike = go->AddComponent<BicycleController>();
        bike->torque = 8;
        bike->topSpeed = 12;
        bike->bunnyHopStrength = 15;
        bike->joystick = stick;
        auto recorder = std::make_unique<RecordingBody>(&pushes);
        // Taken before the move below, which leaves the unique_ptr empty.
        body = recorder.get();
        bike->SetBody(std::move(recorder));
        go->SetActive(true);
        // One frame for the controller to start up; whatever it pushed in that frame is then
        // dropped, so each test begins with an empty log.
        h.Step(1);
        pushes.clear();
    }
    // One physics step of the bicycle's own, with the stick at (x, y).
    void PhysicsStep(float x, float y) {
        stick->input = {x, y};
        // Called directly rather than by stepping the harness, so a test knows exactly how many
        // steps it caused, and no harness time passes.
        bike->FixedUpdate();
    }
    float Yaw() const { return engine::EulerAngles(body->q).y; }
};

TEST_F(Bicycle, AStickPushedSidewaysTurnsTheBikeWithoutDrivingIt) {
    for (int i = 0; i < 30; ++i)
        PhysicsStep(1, 0);
    EXPECT_NEAR(Yaw(), 90, 1);
    // This covers the last steps too, when the bike already faces the stick: without some forward
    // on the stick, facing the right way brings no drive.
    EXPECT_TRUE(pushes.empty());
    const Vector3 e = engine::EulerAngles(body->q);
    EXPECT_FLOAT_EQ(e.x, 0) << "never pitched";
    EXPECT_FLOAT_EQ(e.z, 0) << "never rolled";
}

TEST_F(Bicycle, ThePushFallsFromFullWhenAlignedToNothingAtThirtyDegreesAndStaysLevel) {
    // The share falls in a straight line, 1 - offDegrees / 30, so 15 degrees off gives 0.5.
    const struct {
        float offDegrees;
        float share;
    } cases[] = {{0, 1}, {15, 0.5f}, {30, 0}};
    for (const auto& c : cases) {
        // The stick at (0, 1) asks for yaw 0, so turning the body by -offDegrees sets the
        // misalignment. It is written again for each case because the step itself turns the bike.
        body->q = engine::Euler(0, -c.offDegrees, 0);
        // Set to full by hand, so that the build-up of the acceleration does not lower the
        // measured push.
        bike->currentAccelerationFactor = 1;
        pushes.clear();
        PhysicsStep(0, 1);
        // The step's pushes are added up, so the test does not depend on how many the controller
        // splits its drive into.
        float pushed = 0;
        for (const RecordingBody::Push& p : pushes) {
            EXPECT_EQ(p.mode, ForceMode::Acceleration);
            // Slope factor 1: the rotation the turn has just written is yaw only.
            EXPECT_NEAR(p.force.y, 0, 1e-5f);
            pushed += engine::Magnitude(p.force);
        }
        // Full drive is twice the torque of 8 from SetUp, which is 16; at 15 degrees off, 8 is
        // expected. The share goes by the offset set before the step, although the step also turns
        // the bike.
        EXPECT_NEAR(pushed, 2 * 8 * c.share, 0.05f) << c.offDegrees;
    }
}

TEST_F(Bicycle, NothingPushesAboveTopSpeed) {
    // Just above the topSpeed of 12. The bike is aligned with the stick and the factor is full, so
    // speed is the one thing left that can hold the push back.
    body->v = {0, 0, 12.5f};
    bike->currentAccelerationFactor = 1;
    PhysicsStep(0, 1);
    EXPECT_TRUE(pushes.empty());
}

TEST_F(Bicycle, WithoutInputTheHorizontalSpeedDecaysAndTheFallGoesOn) {
    body->v = {10, -3, 4};
    PhysicsStep(0, 0);
    // One step keeps 0.96 of the horizontal speed: 10 becomes 9.6 and 4 becomes 3.84, while the
    // fall of -3 is untouched.
    const float keep = 1 - 2 * 0.02f;
    EXPECT_NEAR(body->v.x, 10 * keep, 1e-4f);
    EXPECT_NEAR(body->v.z, 4 * keep, 1e-4f);
    EXPECT_FLOAT_EQ(body->v.y, -3);
    EXPECT_FLOAT_EQ(bike->currentAccelerationFactor, 0);
}

TEST_F(Bicycle, AJumpLeavesTheHopOnTopOfTheRiseCutToTwo) {
    // At most 2 of an existing rise is kept: rising at 5 with strength 15 leaves 2 + 15 = 17,
    // while rising at 1 is kept whole and leaves 16.
    const struct {
        float rising, strength, leaves;
    } cases[] = {{0, 15, 15}, {0, 50, 50}, {5, 15, 17}, {1, 15, 16}};
    for (const auto& c : cases) {
        // A jump uses up canJump, so both flags are set again for each case; otherwise the second
        // jump would be refused.
        bike->isGrounded = bike->canJump = true;
        bike->bunnyHopStrength = c.strength;
        body->v = {3, c.rising, 0};
        pushes.clear();
        bike->Jump();
        ASSERT_EQ(pushes.size(), 1u);
        EXPECT_EQ(pushes[0].mode, ForceMode::VelocityChange);
        // The change lands at the next step, on top of the velocity as it stands now.
        EXPECT_FLOAT_EQ(body->v.y + pushes[0].force.y, c.leaves) << c.rising << " " << c.strength;
        EXPECT_FLOAT_EQ(body->v.x, 3) << "the horizontal speed stays";
    }
}

TEST_F(Bicycle, ASecondJumpWaitsForTheGroundAndTheUmbrellaForTheCooldown) {
    bike->Jump();
    ASSERT_EQ(pushes.size(), 1u);
    bike->UseUmbrella();
    EXPECT_FALSE(bike->isUmbrellaFlying) << "no glide while canJump is false";
    // At this height the ground probe misses the floor, and the next step finds the bike airborne.
    body->p = {0, 4, 0}; // in the air
    PhysicsStep(0, 0);
    bike->Jump();
    EXPECT_EQ(pushes.size(), 1u) << "refused airborne";
    // The harness is never stepped in this test, so no timer can have ended the cooldown; it has
    // to be the landing.
    body->p = {0, 0.3f, 0};
    PhysicsStep(0, 0);
    EXPECT_TRUE(bike->isGrounded);
    EXPECT_TRUE(bike->canJump) << "the landing ends the cooldown";
    bike->Jump();
    EXPECT_EQ(pushes.size(), 2u);
}

TEST_F(Bicycle, TheGlideRisesToItsHeightHoversTenSecondsAndSinksForTwo) {
    // The target depends on the starting height: from 2 the glide climbs to 15, and from 20,
    // already above that, to 30.
    const struct { float from, to; } cases[] = {{2, 15}, {20, 30}};
    for (const auto& c : cases) {
        body->p = {0, c.from, 0};
        bike->UseUmbrella();
        ASSERT_TRUE(bike->isUmbrellaFlying);
        EXPECT_FLOAT_EQ(bike->targetHeight, c.to);
        EXPECT_EQ(engine::Physics::gravity(), BicycleController::kGlideGravity);
        EXPECT_FLOAT_EQ(body->d, 2);
        EXPECT_FLOAT_EQ(body->ad, 8);
        h.Step(1);
        body->p = {0, c.to, 0}; // the ascent's pushes have carried it up
        // The height was changed by hand, so the glide needs these frames to notice that it has
        // arrived and start hovering.
        h.Step(2);
        EXPECT_EQ(engine::Physics::gravity(), Vector3(0, 0, 0)) << "no gravity in the hover";
        EXPECT_FALSE(body->gravity);
        // 9.8 s and then 0.3 s more bracket the ten seconds of hover: still flying at 9.8, sinking
        // by 10.1.
        h.StepSeconds(9.8);
        EXPECT_TRUE(bike->isUmbrellaFlying);
        h.StepSeconds(0.3);
        EXPECT_FALSE(bike->isUmbrellaFlying);
        EXPECT_TRUE(bike->isDescending);
        EXPECT_EQ(engine::Physics::gravity(), BicycleController::kGravity);
        // The sinking began about 0.1 s before this point, so 1.7 s more stays short of two
        // seconds and the next 0.4 s goes past them.
        h.StepSeconds(1.7);
        EXPECT_TRUE(bike->isDescending);
        h.StepSeconds(0.4);
        EXPECT_FALSE(bike->isDescending);
        EXPECT_FLOAT_EQ(body->d, 1);
        EXPECT_FLOAT_EQ(body->ad, 2);
        // The next case reuses this bike, so it is set down on the floor and given a few frames
        // first.
        body->p = {0, 0.3f, 0};
        h.Step(3);
    }
}

TEST_F(Bicycle, CancellingAGlideRestoresGravityAndDragsAndStopsTheBike) {
    body->p = {0, 2, 0};
    // Moving on all three axes, so the check for a full stop covers the vertical speed as well.
    body->v = {4, 1, 4};
    bike->UseUmbrella();
    // The recorded body does not rise by itself, so the cancel comes during the ascent, before any
    // hover.
    h.StepSeconds(0.5);
    bike->CancelUmbrellaFlight();
    EXPECT_EQ(engine::Physics::gravity(), Vector3(0, -9.81f, 0));
    EXPECT_FLOAT_EQ(body->d, 1);
    EXPECT_FLOAT_EQ(body->ad, 2);
    EXPECT_TRUE(body->gravity);
    EXPECT_EQ(body->v, Vector3(0, 0, 0));
    EXPECT_FALSE(bike->isUmbrellaFlying || bike->isDescending);
    h.StepSeconds(12);
    EXPECT_EQ(engine::Physics::gravity(), Vector3(0, -9.81f, 0)) << "the glide's routine has ended";
}

TEST_F(Bicycle, ABikeThatNeverGlidedKeepsItsDragsWhenTheWayHomeCancels) {
    // Neither the starting 1 nor the glide's 2, so a cancel that wrote back a drag it had never
    // saved would show.
    body->d = 1.5f;
    bike->CancelUmbrellaFlight();
    EXPECT_FLOAT_EQ(body->d, 1.5f);
    EXPECT_FLOAT_EQ(body->ad, 2);
}

TEST(BikeAnimator, IdleBelowAHundredthFastAboveSevenTenthsUmbrellaOnlyOnTheMove) {
    engine::testing::Harness h;
    engine::GameObject* bike = engine::Instantiate("Bike");
    ASSERT_NE(bike, nullptr);
    h.Step(1);
    auto* rider = bike->GetComponentInChildren<TrundleScripts::BikeAnimator>();
    ASSERT_NE(rider, nullptr);
    engine::Animator* a = rider->animator.get();
    ASSERT_NE(a, nullptr);
    // Asked for while the rider is idle, the umbrella is remembered, and StartBike below brings it
    // out without a second request.
    rider->SetUmbrellaMode(true);
    EXPECT_FALSE(a->GetBool("IsUmbrella")) << "an idle rider waits for the stick";
    rider->StartBike(0.8f);
    EXPECT_TRUE(a->GetBool("IsUmbrella"));
    EXPECT_TRUE(rider->isFastPedaling);
    EXPECT_TRUE(a->GetBool("IsFastPedaling"));
    EXPECT_FALSE(a->GetBool("IsIdle"));
    // 0.8 was above the limit of 0.7 for fast pedalling and 0.6 is below it, so the flag has to
    // drop while the rider keeps riding.
    rider->StartBike(0.6f);
    EXPECT_FALSE(a->GetBool("IsFastPedaling"));
    // StopBike may need many calls to bring the speed down to idle. The bound of 200 keeps a rider
    // that never gets there from hanging the test.
    for (int i = 0; i < 200 && !rider->isIdle; ++i)
        rider->StopBike();
    EXPECT_TRUE(rider->isIdle);
    // Exactly 0, not merely under the idle limit of a hundredth: going idle clears what is left of
    // the speed.
    EXPECT_FLOAT_EQ(rider->currentSpeed, 0);
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0);
    EXPECT_TRUE(a->GetBool("IsIdle"));
}

// The real template on a wide floor, on real physics.
class RealBike : public ::testing::Test {
protected:
    engine::testing::Harness h;
    shell::Joystick* stick = nullptr;
    BicycleController* bike = nullptr;
    engine::Rigidbody* rb = nullptr;

    void SetUp() override {
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->layer = 3;
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
        stick = engine::GameObject::Create("Stick")->AddComponent<shell::Joystick>();
        engine::GameObject* go = engine::Instantiate("Bike");
        go->transform()->SetPosition({0, 0.3f, 0});
        bike = go->GetComponent<BicycleController>();
        rb = go->GetComponent<engine::Rigidbody>();
        bike->joystick = stick;
        h.Step(1);
    }
    // Drops the vertical part, so that the angle to the heading is not widened by small bounces.
    Vector3 Flat(Vector3 v) const { return {v.x, 0, v.z}; }
};

TEST_F(RealBike, AfterAQuarterTurnTheVelocityFollowsTheHeadingWithinASecond) {
    stick->input = {0, 1};
    h.StepSeconds(2.5);
    // The bike must be fast before the turn, or there would be little old velocity for the grip to
    // bring round.
    EXPECT_GT(engine::Magnitude(rb->velocity()), 9);
    // Hard right with a touch of forward, so the pedals push once the bike points there.
    stick->input = {1, 0.1f};
    h.StepSeconds(1);
    const Vector3 forward = bike->transform()->forward();
    // The stick's direction as a yaw: the arctangent of 1 / 0.1 is 84.3 degrees.
    EXPECT_NEAR(engine::EulerAngles(bike->transform()->rotation()).y, 84.3f, 1);
    EXPECT_LT(engine::Angle(Flat(rb->velocity()), forward), 10) << "the wheels' side grip";
    // Keeps the angle check honest: a bike that had nearly stopped would have no direction worth
    // comparing.
    EXPECT_GT(engine::Magnitude(rb->velocity()), 3);
}

TEST_F(RealBike, AJumpFromLevelGroundRisesAndLandsAgainReadyToJump) {
    h.StepSeconds(0.5);
    ASSERT_TRUE(bike->isGrounded);
    bike->Jump();
    EXPECT_NEAR(rb->velocity().y, 0, 0.1f) << "a force added now is not in this step's velocity";
    // Two frames of 1/60 s are longer than one physics step of 0.02 s, so the hop has reached the
    // velocity by now.
    h.Step(2);
    EXPECT_GT(rb->velocity().y, 10);
    h.Step(10);
    EXPECT_FALSE(bike->isGrounded);
    // Gives the landing up to five seconds at 60 frames a second. Running out of time shows in the
    // checks below.
    h.StepUntil([&] { return bike->isGrounded; }, 60 * 5);
    EXPECT_TRUE(bike->isGrounded);
    EXPECT_TRUE(bike->canJump);
}

} // namespace
} // namespace biketest
