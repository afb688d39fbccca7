// The bike on the built course, on real physics: the ride, the gaps, the boosters, a glide cut short by a
// death or by leaving, and the respawn window in which there is no bicycle.
#include "BikeFixture.h"

#include "modes/BikeMaster/content/BikeLayout.h"
#include "modes/BikeMaster/content/BikeRoad.h"
#include "modes/BikeMaster/content/BikeTuning.h"
#include "modes/BikeMaster/ui/BikeMasterPanel.h"

#include "shell/manager/ModeLinks.h"
#include "shell/player/BoosterType.h"
#include "shell/ui/SettingPanel.h"

#include "framework/ads/AdManager.h"
#include "framework/core/EventManager.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>

namespace biketest {
namespace {

using shell::Fennick_reskin::BoosterEvent;
using shell::Fennick_reskin::BoosterType;
// Gravity is one global value that a glide changes, so the tests compare it with this after a
// glide is cut short.
const engine::Vector3 kGravity{0, -9.81f, 0};

class Ride : public BikeFixture {
protected:
    engine::Rigidbody* Body() const { return Bicycle()->rb.get(); }
    // Distance along the course from its origin, the same measure as the z0 and z1 of a
    // RoadSegment.
    float Z() const { return Bicycle()->transform()->position().z - layout::kCourseOrigin.z; }
    // A new bike on checkpoint i, the stick pushed forward.
    engine::Ref<PlayerBike> FreshBikeAt(int i) {
        // Released first, so the new bike does not ride off during the wait below.
        Stick(0, 0);
        // Must be set before the old bike is destroyed, since the respawn puts the new one at the
        // saved checkpoint.
        CheckPointControllerBike::SetSaved(i);
        Controller()->DestroyPlayer();
        // Covers the new bike, there within 0.15 s, and its controls, which come 0.2 s later.
        h.StepSeconds(0.4);
        Stick(0, 1);
        return engine::Ref<PlayerBike>(Bike());
    }
    static void Boost(BoosterType type, bool on) {
        BoosterEvent e(type, on);
        framework::EventManager::Instance().Raise(e);
    }
};

TEST_F(Ride, FiveSecondsOfForwardStickRideUprightUpToTopSpeed) {
    Open(0);
    engine::Ref<PlayerBike> bike(Bike());
    Stick(0, 1);
    float fastest = 0;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        h.Step(1);
        ASSERT_TRUE(bike) << "fell off at frame " << frame;
        const engine::Vector3 e = engine::EulerAngles(Bicycle()->transform()->rotation());
        ASSERT_NEAR(e.x, 0, 1e-3f) << frame;
        ASSERT_NEAR(e.z, 0, 1e-3f) << frame;
        fastest = std::max(fastest, engine::Magnitude(Body()->velocity()));
    }
    EXPECT_GT(fastest, 11);
    // The drive stops once the speed is above topSpeed, so the last push can carry the bike
    // slightly past it.
    EXPECT_LT(fastest, Bicycle()->topSpeed + 0.5f);
    EXPECT_GT(Z(), 40) << "down the road";
    EXPECT_GE(Saved(), 2) << "through the arches on the way";
}

TEST_F(Ride, AJumpAtEachGapsEdgeClearsIt) {
    // Planned again from the current tuning rather than read from the scene, so the test relies on
    // the built road following the same plan.
    const std::vector<RoadSegment> road = PlanRoad(BikeTuning::Current());
    Open(0);
    int gaps = 0;
    for (const RoadSegment& s : road) {
        if (s.kind != RoadKind::Gap) continue;
        ++gaps;
        engine::Ref<PlayerBike> bike = FreshBikeAt(s.index);
        ASSERT_TRUE(bike);
        // Waits until the bike is 0.4 short of the gap. A fall ends the wait as well, so the bike
        // is checked again before it jumps.
        ASSERT_TRUE(h.StepUntil([&] { return !bike || Z() >= s.z0 + s.gapStart - 0.4f; }, 60 * 4))
            << s.index << " at " << Z() << " of " << s.z0;
        ASSERT_TRUE(bike) << s.index;
        Bicycle()->Jump();
        // Over means grounded and more than 1 past the far edge, so a bike still in the air above
        // the gap does not count.
        h.StepUntil(
            [&] { return !bike || (Z() > s.z0 + s.gapStart + s.gapLength + 1 && Bicycle()->isGrounded); },
            60 * 4);
        ASSERT_TRUE(bike) << "the gap after checkpoint " << s.index << " swallowed the bike";
        EXPECT_TRUE(Bicycle()->isGrounded) << s.index;
    }
    // Without this, a road that had no gaps would pass with nothing tested.
    EXPECT_GE(gaps, 2) << "the seed's road has gaps";
}

// Straights, ramps, bridges and chutes run straight ahead from their checkpoint to the next.
TEST_F(Ride, EverySegmentThatRunsStraightCanBeRiddenStraightThrough) {
    const std::vector<RoadSegment> road = PlanRoad(BikeTuning::Current());
    Open(0);
    int ridden = 0;
    for (const RoadSegment& s : road) {
        // These kinds need steering or a jump, and the stick here is held straight forward.
        if (s.kind == RoadKind::Bend || s.kind == RoadKind::Gap || s.kind == RoadKind::Pit) continue;
        ++ridden;
        engine::Ref<PlayerBike> bike = FreshBikeAt(s.index);
        ASSERT_TRUE(bike);
        h.StepUntil([&] { return !bike || Z() >= s.z1() + 2; }, 60 * 5);
        ASSERT_TRUE(bike) << "segment " << s.index << " threw the bike off";
        EXPECT_GE(Z(), s.z1() + 2) << s.index;
        // With no steering, the bike must still be on the segment's starting line at its end, not
        // pushed sideways by a wall or a ramp.
        EXPECT_NEAR(Bicycle()->transform()->position().x - layout::kCourseOrigin.x, s.x0, 0.2f) << s.index;
    }
    EXPECT_GT(ridden, 25);
}

// The middle of the ridable road at z, as a rider would keep to it: round the bends, beside the pits.
float RoadMiddle(const std::vector<RoadSegment>& road, float z) {
    for (const RoadSegment& s : road) {
        // Segments are taken in road order, so the first one that ends beyond z is the one z lies
        // in.
        if (z >= s.z1()) continue;
        // The bend runs between a and b, with a straight piece by the checkpoint at each end.
        // Halfway between them the middle is halfway from x0 to x1.
        const float a = s.z0 + layout::kStraightAfterSpot, b = s.z1() - layout::kStraightBeforeSpot;
        if (s.kind == RoadKind::Bend)
            return z <= a ? s.x0 : z >= b ? s.x1 : s.x0 + (s.x1 - s.x0) * (z - a) / (b - a);
        // From 3 before a to 3 after it the line moves a quarter of the road's width away from the
        // pit, toward +x when the pit is on the left.
        if (s.kind == RoadKind::Pit && z > a - 3 && z < a + 3)
            return s.x0 + (s.pitLeft ? 1.f : -1.f) * layout::kRoadWidth / 4;
        return s.x0;
    }
    // Beyond the last segment, its end line is carried on.
    return road.back().x1;
}

TEST_F(Ride, TheWholeCourseCanBeRiddenToTheFinishWithoutAFall) {
    const std::vector<RoadSegment> road = PlanRoad(BikeTuning::Current());
    Open(0);
    const int gold = Gold();
    engine::Ref<PlayerBike> bike(Bike());
    float furthest = 0;
    for (int frame = 0; frame < 60 * 150 && bike; ++frame) {
        const engine::Vector3 at = Bicycle()->transform()->position() - layout::kCourseOrigin;
        furthest = std::max(furthest, at.z);
        // The finish puts the bike back at checkpoint 0, far behind the furthest point reached; 50
        // is too much to be a bounce or a slide.
        if (at.z < furthest - 50) break; // carried back to the start by the finish
        // Toward the road's middle 4 m ahead; the camera looks down +z.
        const float dx = RoadMiddle(road, at.z + 4) - at.x;
        // Scales the aim to a stick of length 1, where 16 is 4 squared: a dx of 3 gives n = 5 and
        // a stick at (0.6, 0.8).
        const float n = std::sqrt(dx * dx + 16);
        Stick(dx / n, 4 / n);
        // The bike can spend several frames in the last 0.8 before a gap. Jumping on each of them
        // is harmless, as a jump is refused until the bike has landed from the one before.
        for (const RoadSegment& s : road)
            if (s.kind == RoadKind::Gap && at.z > s.z0 + s.gapStart - 0.8f && at.z < s.z0 + s.gapStart)
                Bicycle()->Jump();
        h.Step(1);
    }
    ASSERT_TRUE(bike) << "fell at z " << furthest;
    EXPECT_GT(furthest, road.back().z1());
    Stick(0, 0);
    h.StepSeconds(2);
    // Every checkpoint paid, the finish a thousand (and 10 more when the break's ad got through).
    const int paid = Gold() - gold;
    // 49 checkpoints at 50 make 2450, and the finish brings it to 3450, or 3460 with the ad's 10.
    EXPECT_TRUE(paid == 50 * 49 + 1000 || paid == 50 * 49 + 1010) << paid;
    EXPECT_EQ(Saved(), 0);
    EXPECT_EQ(Tracked("die").size(), 0u);
}

TEST_F(Ride, TheDoubleJumpRaisesTheHopWhileItLasts) {
    Open(0);
    Boost(BoosterType::doubleUp, true);
    EXPECT_FLOAT_EQ(Bicycle()->bunnyHopStrength, 50);
    Boost(BoosterType::doubleUp, false);
    EXPECT_FLOAT_EQ(Bicycle()->bunnyHopStrength, 15);
}

TEST_F(Ride, TheUmbrellaButtonGlidesAndADeathMidGlideBringsANewBikeWithNormalGravity) {
    Open(0);
    // Grants the ad's reward, without which the button would give no glide.
    framework::AdManager::Instance()->isFakeReward = true;
    ASSERT_TRUE(ui.Click("UI/Canvas/bikeMasterPanel/Umbrella"));
    h.StepSeconds(1);
    ASSERT_TRUE(Bicycle()->isUmbrellaFlying);
    EXPECT_EQ(engine::Physics::gravity(), TrundleScripts::BicycleController::kGlideGravity);
    // The glide's gravity belongs to the physics world, not to the bike, so it would outlast the
    // dead bike if the death did not end the glide.
    Bike()->Die(shell::Fennick_reskin::PopupType::Lose);
    h.StepSeconds(0.5);
    ASSERT_TRUE(Bicycle());
    EXPECT_FALSE(Bicycle()->isUmbrellaFlying);
    EXPECT_EQ(engine::Physics::gravity(), kGravity);
}

TEST_F(Ride, LeavingMidGlideRestoresGravityAndLeavesNoBike) {
    Open(0);
    Boost(BoosterType::Umbrella, true);
    // Raises the booster event directly, so this test needs neither the button nor an ad.
    h.StepSeconds(3);
    ASSERT_TRUE(Bicycle()->isUmbrellaFlying);
    Ui().SettingPanel->OnHome();
    h.StepSeconds(1);
    EXPECT_EQ(engine::Physics::gravity(), kGravity);
    EXPECT_FALSE(engine::SceneManager::IsSceneLoaded("BikeMaster"));
    EXPECT_EQ(engine::FindObjectsOfType<TrundleScripts::BicycleController>(true).size(), 0u);
    EXPECT_FALSE(Ui().bikeMasterPanel->IsVisible());
}

TEST_F(Ride, InTheRespawnWindowTheBoostersTheJumpAndTheCancelFindNoBicycle) {
    Open(0);
    Bike()->Die(shell::Fennick_reskin::PopupType::Lose);
    // No frame has run since the death: the bicycle has to be out of reach at once, not when the
    // object is finally removed.
    ASSERT_FALSE(Bicycle());
    // Clears earlier output, so the messages checked below come from the three calls that follow.
    h.ClearLogs();
    Boost(BoosterType::Umbrella, true);
    BikeMasterPanel::Current()->Jump();
    shell::ModeLinks::BikeMaster().CancelUmbrellaFlight();
    EXPECT_TRUE(h.Logged("PlayerBoosterBike: no bicycle for the booster"));
    EXPECT_TRUE(h.Logged("BikeMasterPanel.Jump: no bicycle to jump"));
    EXPECT_TRUE(h.Logged("BikeMaster.CancelUmbrellaFlight: no bicycle"));
    EXPECT_FALSE(BikeMasterPanel::Current()->JumpBtn->activeSelf());
    EXPECT_FALSE(Ui().floatingJoystick->gameObject()->activeSelf());
    h.StepSeconds(0.15);
    ASSERT_TRUE(Bicycle());
    EXPECT_FALSE(Bicycle()->isUmbrellaFlying) << "the booster went to no bike";
    EXPECT_FALSE(BikeMasterPanel::Current()->JumpBtn->activeSelf())
        << "the controls come 0.2 s after the bike";
    h.StepSeconds(0.2);
    EXPECT_TRUE(BikeMasterPanel::Current()->JumpBtn->activeSelf());
    EXPECT_TRUE(Ui().floatingJoystick->gameObject()->activeSelf());
}

} // namespace
} // namespace biketest
