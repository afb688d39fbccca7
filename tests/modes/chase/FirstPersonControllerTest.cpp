/*
 * Checks the player's speed, jump, look, shield and carton box by writing input fields directly
 * and stepping frames. The fixture enters map 1, strips the round down to the player and keeps
 * pointers to the player and its inputs. Input fields take effect on a later step, so a test sets
 * a field, steps and then reads the result. Direct calls such as ExitHide and Die are checked
 * straight after they return.
 */
#include "ChaseFixture.h"

#include "modes/chase/props/CartonBox.h"
#include "modes/chase/props/HideObject.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace chasetest;
using shell::Fennick_reskin::BoosterType;

namespace {

// The player alone on map 1: the round's entities and routines are gone, the stick is not read.
class FirstPersonControllerTest : public ChaseWorld {
protected:
    FirstPersonController* p = nullptr;
    chase::Talvenor::TalvenorInputs* in = nullptr;
    void SetUp() override {
        ChaseWorld::SetUp();
        ASSERT_TRUE(Enter(1));
        // The routines stop before the clearing, otherwise a spawn sequence still running could
        // add entities to the emptied lists.
        Map()->StopAllCoroutines();
        Map()->ClearMapEntities();
        Map()->_isGameStarted = false;
        p = Player();
        p->joystick = nullptr;
        in = p->_input.get();
        if (p->_playerInput) p->_playerInput->SwitchCurrentControlScheme("KeyboardMouse");
        h.StepSeconds(0.5);
    }
    // Yaw in degrees, which can jump by 360 at the wrap. Compare two readings through
    // std::remainder, as the look test does.
    float Yaw() const { return engine::EulerAngles(p->transform()->rotation()).y; }
};

TEST(FirstPersonControllerSpeed, RoundsToThreeDecimalsHalvesToEven) {
    // The first two inputs are exact ties in binary: 2062.5 thousandths go down to the even 2062,
    // 1187.5 go up to the even 1188. 3.99951 is no tie and rounds up to 4.
    struct Case {
        float in, out;
    } cases[] = {{2.0625f, 2.062f}, {1.1875f, 1.188f}, {4.0f, 4.0f}, {0.0004f, 0.f}, {3.99951f, 4.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(FirstPersonController::RoundSpeed(c.in), c.out) << c.in;
}

TEST_F(FirstPersonControllerTest, FullDeflectionSettlesAtFourTenWithTheBoostAndNoInputDecaysToZero) {
    in->move = {0, 1};
    h.StepSeconds(1.5);
    // The float comparison leaves almost no slack, so the speed has to land on its target within
    // 1.5 s and not just creep towards it.
    EXPECT_FLOAT_EQ(p->_speed, 4);
    p->ActivateSpeedBoost();
    h.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(p->_speed, 10);
    in->move = {0, 0};
    h.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(p->_speed, 0);
}

TEST_F(FirstPersonControllerTest, AJumpLeavesAtSixAndAFlagSetDuringTheTimeoutWaitsOnTheGround) {
    ASSERT_TRUE(p->Grounded);
    // 0.05 s is three steps at 60 a second, so the single step below cannot use up the timeout and
    // the jump has to wait.
    p->_jumpTimeoutDelta = 0.05f;
    in->jump = true;
    h.Step(1);
    EXPECT_TRUE(in->jump); // not yet: the flag waits, not consumed on the ground
    ASSERT_TRUE(h.StepUntil([&] { return p->_verticalVelocity > 5; }, 30));
    // The speed is read at the end of a step, so the expected value is the take-off speed of 6
    // plus one step of gravity.
    EXPECT_NEAR(p->_verticalVelocity, 6 + p->Gravity * (1.f / 60), 0.3f);
    ASSERT_TRUE(h.StepUntil([&] { return !p->Grounded; }, 30));
    h.Step(1);
    EXPECT_FALSE(in->jump); // cleared in the air
}

// Keyboard and mouse: no frame-time factor. A mostly vertical swipe that reaches a limit keeps the yaw.
TEST_F(FirstPersonControllerTest, PitchClampsAtNinetyAndAVerticalSwipeAtTheLimitKeepsTheYaw) {
    // Look x turns the yaw and look y the pitch, degree for degree: {10, 5} gives 10 and 5. At the
    // limit a sideways part of 0.04 is dropped, while 0.1 still turns the player.
    struct Case {
        engine::Vector2 look;
        float pitch, yawTurn;
    } cases[] = {{{10, 5}, 5, 10}, {{0.04f, 200}, 90, 0}, {{0.1f, 200}, 90, 0.1f}, {{0, -500}, -90, 0}};
    for (const Case& c : cases) {
        // Only the pitch is reset between cases. The yaw carries over, so each case measures its
        // turn from the value read just before the step.
        p->_cameraTargetPitch = 0;
        const float yaw = Yaw();
        in->look = c.look;
        h.Step(1);
        in->look = {0, 0};
        EXPECT_FLOAT_EQ(p->_cameraTargetPitch, c.pitch) << c.look.x << "," << c.look.y;
        EXPECT_NEAR(std::remainder(Yaw() - yaw, 360.f), c.yawTurn, 1e-3f) << c.look.x << "," << c.look.y;
    }
}

TEST_F(FirstPersonControllerTest, TheShieldHoldsWhileHiddenOrTheBoosterRunsAndLeavingEndsOnlyTheHiding) {
    // Booster, then hiding: the booster's end leaves the hidden player shielded.
    p->PickUpBooster(BoosterType::shield);
    // Setting the nearest place by hand replaces walking up to it; the morph flag then makes the
    // player enter on the next steps.
    p->_nearestHideObject = Map()->hideObjects[0];
    in->morph = true;
    h.Step(2);
    ASSERT_TRUE(p->IsHiding());
    h.StepSeconds(5.5);
    EXPECT_TRUE(p->_hasShield);
    // Leaving furniture through the HUD's exit ends the shield too.
    p->ExitHide();
    EXPECT_FALSE(p->_hasShield);
    // A second pick-up restarts the five seconds.
    p->PickUpBooster(BoosterType::shield);
    // Timing: 3 + 4 = 7 s after the first pick-up is only 4 s after the second, so the shield
    // holds. Another 1.5 s makes 5.5 and ends it.
    h.StepSeconds(3);
    p->PickUpBooster(BoosterType::shield);
    h.StepSeconds(4);
    EXPECT_TRUE(p->_hasShield);
    h.StepSeconds(1.5);
    EXPECT_FALSE(p->_hasShield);
    EXPECT_FALSE(p->ShieldEffect->activeSelf());
    // Hidden with a booster running, the exit input keeps the booster's shield.
    p->_nearestHideObject = Map()->hideObjects[0];
    in->morph = true;
    h.Step(2);
    p->PickUpBooster(BoosterType::shield);
    in->exitMorph = true;
    h.Step(2);
    EXPECT_FALSE(p->IsHiding());
    EXPECT_TRUE(p->_hasShield);
}

TEST_F(FirstPersonControllerTest, LeavingTheBoxReturnsThePlayerToItsSpotAndFacing) {
    p->PickUpBooster(BoosterType::Box);
    p->PickUpBooster(BoosterType::Box);
    EXPECT_EQ(p->GetBoxBoosterCount(), 2);
    // A turn of 37 degrees makes the facing differ from identity, which is the rotation set while
    // hidden. Without it, a lost facing would go unnoticed.
    p->transform()->Rotate(engine::Vec3::up, 37);
    const engine::Vector3 at = p->transform()->position();
    const engine::Quaternion facing = p->transform()->rotation();
    p->ActivateCartonBox();
    EXPECT_EQ(p->GetBoxBoosterCount(), 1);
    EXPECT_TRUE(p->IsHiding());
    EXPECT_EQ(p->CurrentBooster(), BoosterType::Box);
    // Moves the hidden player away, so the return shows that spot and facing were stored on
    // entering the box.
    p->transform()->SetPositionAndRotation(at + engine::Vector3(3, 0, 2), engine::Quat::identity);
    p->ExitHide();
    EXPECT_LT(engine::Distance(p->transform()->position(), at), 1e-4f);
    EXPECT_LT(engine::Angle(p->transform()->rotation(), facing), 1e-2f);
    EXPECT_FALSE(p->cartonBox->gameObject()->activeSelf());
    EXPECT_EQ(p->CurrentBooster(), BoosterType::none);
    // One of the two boxes is still unused here; setting the player up again drops it.
    p->PlayerSetinfo();
    EXPECT_EQ(p->GetBoxBoosterCount(), 0);
}

TEST_F(FirstPersonControllerTest, KilledInTheBoxComesOutAtOnce) {
    p->PickUpBooster(BoosterType::Box);
    p->ActivateCartonBox();
    ASSERT_TRUE(p->IsHiding());
    // A death without a killer must work too. No step follows, so Die itself has to end the
    // hiding.
    p->Die(nullptr);
    EXPECT_TRUE(p->_isDead);
    EXPECT_FALSE(p->IsHiding());
    EXPECT_FALSE(p->cartonBox->isMorphing);
}

} // namespace
