#include "tests/shell/player/PlayerWorld.h"

#include "framework/core/EventManager.h"

#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

using namespace playertest;

namespace {

class PlayerMove : public PlayerWorld {
protected:
    float HorizontalSpeed() const {
        const engine::Vector3 v = Body()->velocity();
        return std::sqrt(v.x * v.x + v.z * v.z);
    }
};

// Who may jump: a character that has not jumped always may (grounded or not); with Double one more in
// the air, never a third; never on the jetpack, dead, or with a ladder in front.
TEST_F(PlayerMove, JumpAdmission) {
    struct Case {
        const char* name;
        JumpState state;
        bool isJump;
        int jumpCount;
        bool jetpack, dead, ladder;
        bool admitted;
    };
    const Case cases[] = {
        {"standing", JumpState::Single, false, 0, false, false, false, true},
        {"walked off a ledge", JumpState::Single, false, 0, false, false, false, true},
        {"in a single jump", JumpState::Single, true, 1, false, false, false, false},
        {"double, first jump", JumpState::Double, true, 1, false, false, false, true},
        {"double, second jump", JumpState::Double, true, 2, false, false, false, false},
        {"jetpack", JumpState::Single, false, 0, true, false, false, false},
        {"dead", JumpState::Single, false, 0, false, true, false, false},
        {"ladder in front", JumpState::Double, false, 0, false, false, true, false},
    };
    MakePlayer({0, 5, 0}); // in the air: being grounded is not asked for
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->jumpState = c.state;
        player->isJump = c.isJump;
        player->jumpCount = c.jumpCount;
        player->isDie = c.dead;
        player->stateMove = c.ladder ? StateMove::ladder : StateMove::move;
        player->playerBooster->BoosterTypes.clear();
        if (c.jetpack) player->playerBooster->BoosterTypes.push_back(BoosterType::jetpack);
        Body()->SetVelocity({0, 0, 0});
        player->playerMove->Jump();
        EXPECT_EQ(player->jumpCount, c.jumpCount + (c.admitted ? 1 : 0));
        // Launch speed for a peak of jumpForce: sqrt(1.2 * 2 * 9.81) = 4.85.
        EXPECT_NEAR(Body()->velocity().y, c.admitted ? 4.852f : 0.f, 0.01f);
    }
}

// On the arena's floor a jump peaks at jumpForce and lands; the ground test sleeps 0.1 s after the launch.
TEST_F(PlayerMove, AJumpPeaksAtTheJumpForce) {
    struct Case {
        GameType mode;
        float peak;
    };
    for (const Case c : {Case{GameType::None, 1.2f}, Case{GameType::Skarrow, 2.0f}}) {
        SCOPED_TRACE(EnumName(c.mode));
        Arena();
        MakePlayer({0, 0, 0}, c.mode);
        h.Step(10);
        ASSERT_TRUE(player->isGrounded);
        player->playerMove->Jump();
        EXPECT_FALSE(player->playerMove->isCheckGround);
        float top = 0;
        const bool landed = h.StepUntil(
            [&] {
                top = std::max(top, Y());
                return top > 0.5f && player->isGrounded;
            },
            120);
        EXPECT_TRUE(landed);
        // The fixed-step integration peaks a little under the exact height.
        EXPECT_NEAR(top, c.peak, 0.1f);
        EXPECT_FALSE(player->isJump);
        EXPECT_EQ(player->jumpCount, 0);
        engine::Object::Destroy(player->gameObject());
        for (const char* name : {"Floor", "Wall", "Step", "Ladder"})
            engine::Object::Destroy(engine::GameObject::Find(name));
        h.Step();
    }
}

// Full speed at any deflection, along the character's forward; without a camera the stick steers along
// the world axes.
TEST_F(PlayerMove, HalfAStickWalksAtFullSpeedAlongTheWorldAxes) {
    Arena();
    MakePlayer({0, 0, 0});
    Joystick* stick = Stick();
    stick->input = {0.5f, 0};
    h.Step(10);
    EXPECT_NEAR(HorizontalSpeed(), 5, 0.05f); // None's speed
    EXPECT_GT(player->transform()->position().x, 0.3f);
    // The first frame's step went along the forward from before the turn (+z, 5 m/s for 0.02 s).
    EXPECT_NEAR(player->transform()->position().z, 0.1f, 0.03f);
    EXPECT_TRUE(player->isMove);
    stick->input = {0, 0};
    h.Step(2);
    EXPECT_NEAR(HorizontalSpeed(), 0, 0.01f);
    EXPECT_FALSE(player->isMove);
}

// A stair the lower ray sees and the upper ray (stepHeight above) misses lifts the body by stepSmooth a
// frame until it stands on it; one both rays see stops the walk.
TEST_F(PlayerMove, StairsLiftALowStepAndStopATallOne) {
    Arena();
    MakePlayer({4, 0, -7});
    Joystick* stick = Stick();
    stick->input = {0, 1}; // towards the step, which starts at z -5
    EXPECT_TRUE(h.StepUntil([&] { return player->transform()->position().z > -3; }, 120));
    stick->input = {0, 0};
    h.Step(30);
    EXPECT_NEAR(Y(), 0.25f, 0.02f) << "standing on the step";

    stick->input = {0, 1};
    Box("TallStair", {4, 0.5f, 0}, {2, 1, 1}, Layers::Stair); // its face at z -0.5
    EXPECT_TRUE(h.StepUntil([&] { return player->transform()->position().z > -1.5f; }, 120));
    h.Step(30);
    EXPECT_LT(player->transform()->position().z, -0.8f);
    EXPECT_NEAR(HorizontalSpeed(), 0, 0.01f);
    EXPECT_LT(Y(), 0.5f);
}

// With a ladder in front gravity is off and the character climbs at climbSpeed exactly while the stick's
// world z is not 0; it holds still when it is.
TEST_F(PlayerMove, ClimbsWhileTheStickPointsAlongZ) {
    Arena();
    MakePlayer({-3, 0, 0});
    Joystick* stick = Stick();
    h.Step(5);
    EXPECT_EQ(player->stateMove, StateMove::ladder);
    EXPECT_FALSE(Body()->useGravity());
    stick->input = {0, 1};
    h.Step(30);
    EXPECT_NEAR(Body()->velocity().y, 3, 0.01f); // climbSpeed
    EXPECT_GT(Y(), 1.0f);
    const int jumps = player->jumpCount;
    player->playerMove->Jump(); // refused on a ladder
    EXPECT_EQ(player->jumpCount, jumps);

    stick->input = {0, 0};
    h.Step(2);
    const float held = Y();
    h.Step(30);
    EXPECT_NEAR(Y(), held, 0.01f);
    EXPECT_FLOAT_EQ(player->playerAnimator->Animator()->speed, 0)
        << "the climb clip freezes while dir.x is 0";
}

// The jetpack: gravity off and no jumps while it runs; up beats down; the holds work without it too.
TEST_F(PlayerMove, JetpackHoldsFlyUpAndDown) {
    Arena();
    MakePlayer({0, 0, 0});
    h.Step(5);
    PlayerJetpack* jetpack = player->playerJetpack.get();
    Raise(BoosterType::jetpack, true);
    EXPECT_TRUE(jetpack->IsUseJetpack);
    h.Step();
    EXPECT_FALSE(Body()->useGravity());
    player->playerMove->Jump();
    EXPECT_FALSE(player->isJump);

    jetpack->OnMoveUpHoldStart();
    jetpack->OnMoveDownHoldStart();
    h.Step(30);
    EXPECT_NEAR(Body()->velocity().y, 1.2f, 0.01f); // +jumpForce
    EXPECT_GT(Y(), 0.4f);
    jetpack->OnMoveUpHoldEnd();
    h.Step(5);
    EXPECT_NEAR(Body()->velocity().y, -1.2f, 0.01f);
    jetpack->OnMoveDownHoldEnd();
    EXPECT_NEAR(Body()->velocity().y, 0, 0.01f);

    Raise(BoosterType::jetpack, false);
    EXPECT_FALSE(jetpack->IsUseJetpack);
    h.Step();
    EXPECT_TRUE(Body()->useGravity());
    EXPECT_TRUE(h.StepUntil([&] { return player->isGrounded; }, 120));
    player->playerMove->Jump();
    EXPECT_TRUE(player->isJump);

    // Without the booster the up hold still lifts.
    jetpack->OnMoveUpHoldStart();
    h.Step();
    EXPECT_NEAR(Body()->velocity().y, 1.2f, 0.3f);
    jetpack->OnMoveUpHoldEnd();
}

} // namespace

namespace {

// The stick's read side: snapping by the input's angle from straight up, and per-axis snapping alone.
TEST(Joystick, SnapsByTheAngleFromStraightUp) {
    engine::testing::Harness h;
    auto* stick = engine::GameObject::Create("Stick")->AddComponent<Joystick>();
    stick->snapX = true;
    const auto at = [&](float degrees) {
        const float r = degrees * 3.14159265f / 180;
        stick->input = {0.8f * std::sin(r), 0.8f * std::cos(r)};
        return stick->Direction();
    };
    EXPECT_EQ(at(30).x, 1);
    EXPECT_EQ(at(20).x, 0);
    EXPECT_EQ(at(-30).x, -1);
    EXPECT_FLOAT_EQ(at(30).y, 0.8f * std::cos(30 * 3.14159265f / 180)) << "y is not snapped";
    stick->snapY = true;
    EXPECT_EQ(at(80).y, 0);
    EXPECT_EQ(at(60).y, 1);
    stick->axisOptions = AxisOptions::Horizontal;
    EXPECT_EQ(at(10).x, 1);
    stick->input = {0, 0};
    EXPECT_EQ(stick->Direction(), engine::Vector2(0, 0));
}

} // namespace
