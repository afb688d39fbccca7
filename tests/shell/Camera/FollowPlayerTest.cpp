/*
 * Checks the rig that follows a target and is turned by dragging on the touch field. The tests
 * drag with `ui`, step frames with `h` and read the result from Pitch, Yaw and the transforms of
 * rig, cam, po and p1. A target has to be set first, as a rig without one stays where it is and
 * ignores drags. The game mode decides how the rig follows and which limits SetTarget gives the
 * camera, so GameType is written before SetTarget is called.
 */
#include "RigFixture.h"

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"

using shell::CameraType;
using shell::GameType;

namespace {

class FollowPlayer : public shelltest::RigFixture {};

} // namespace

TEST_F(FollowPlayer, ADragTurnsTheRigAboutItsOwnYInItsFrameAndNotAfterRelease) {
    follow->SetTarget(target);
    follow->minY = 0; // level, the rig's own y is the world's
    rig->transform()->SetLocalRotation(engine::Quat::identity);
    const engine::Vector2 at = FieldCentre();
    ui.PressAt(at);
    const engine::Quaternion before = rig->transform()->localRotation();
    ui.MoveTo(at + engine::Vector2(10, 0)); // 10 px x 0.3 degrees per pixel
    const engine::Quaternion after = rig->transform()->localRotation();
    EXPECT_NEAR(engine::Angle(before, after), 3.f, 0.01f);
    EXPECT_NEAR(follow->Yaw(), 3.f, 0.01f);

    h.Step();
    EXPECT_NEAR(engine::Angle(after, rig->transform()->localRotation()), 0.f, 0.01f) << "a still finger";
    ui.ReleaseFinger();
    ui.MoveTo(at + engine::Vector2(60, 0));
    EXPECT_NEAR(engine::Angle(after, rig->transform()->localRotation()), 0.f, 0.01f) << "released";
}

TEST_F(FollowPlayer, APitchedRigTurnsAboutItsOwnYAndDropsTheRoll) {
    follow->SetTarget(target);
    const engine::Quaternion before = rig->transform()->localRotation();
    const engine::Vector2 at = FieldCentre();
    ui.PressAt(at);
    ui.MoveTo(at + engine::Vector2(10, 0));
    // Multiplying on the right turns by 3 degrees in the rig's own tilted frame, which also brings
    // in a little roll; clearing z takes that out.
    engine::Vector3 turned = engine::EulerAngles(before * engine::Euler(0, 3, 0));
    turned.z = 0;
    EXPECT_NEAR(engine::Angle(rig->transform()->localRotation(), engine::Euler(turned)), 0.f, 0.01f);
    // Turning about the tilted axis costs a little pitch: sin 35 x cos 3 gives about 34.95
    // degrees, hence the wider tolerance.
    EXPECT_NEAR(follow->Pitch(), 35.f, 0.1f);
    ui.ReleaseFinger();
}

TEST_F(FollowPlayer, PitchIsHeldBetweenItsLimitsAlsoForAFastDragBelowTheLowest) {
    follow->SetTarget(target);
    // A finger moving up lowers the pitch: 35 - 0.3 x 134 is about -5, read back as 355 degrees.
    struct Case {
        // A drag of -167 asks for 35 + 50.1 = 85.1 and is held at 70; -20 and 20 stay within the
        // limits and give 41 and 29. The first case must come out at 5, where clamping the raw 355
        // would give 70.
        float fingerDy, pitch;
    } cases[] = {{134, 5}, {-167, 70}, {-20, 41}, {20, 29}};
    for (const Case& c : cases) {
        // Puts the pitch back to 35, or each drag would add to the one before.
        follow->SetInfo();
        const engine::Vector2 at = FieldCentre();
        ui.PressAt(at);
        ui.MoveTo(at + engine::Vector2(0, c.fingerDy));
        EXPECT_NEAR(follow->Pitch(), c.pitch, 0.1f) << c.fingerDy;
        ui.ReleaseFinger();
    }
}

TEST_F(FollowPlayer, FollowsByAShareOfTheGapOrSnapsOnThePrisonCourse) {
    struct Case {
        GameType mode;
        // A follow step closes 0.15 of the gap: 0.15 x 10 = 1.5. The prison course takes the whole
        // gap at once.
        float x; // after one frame toward x = 10 from 0
    } cases[] = {{GameType::None, 1.5f}, {GameType::BikeMaster, 1.5f}, {GameType::WuzzleRezuv, 10.f}};
    for (const Case& c : cases) {
        controller->GameType = c.mode;
        // From the second case on the target already stands at x = 10, so putting the rig back at
        // 0 opens the same gap again.
        rig->transform()->SetPosition({0, 0, 0});
        follow->po->SetLocalPosition({0, 1, 0});
        follow->SetTarget(target);
        target->SetPosition({10, 0, 0});
        h.Step();
        EXPECT_NEAR(rig->transform()->position().x, c.x, 1e-4f) << shell::EnumName(c.mode);
        // Outside the prison course po is centred; there it keeps its offset (no bazooka in hand).
        EXPECT_EQ(follow->po->localPosition().y, c.mode == GameType::WuzzleRezuv ? 1.f : 0.f);
        EXPECT_NEAR(engine::Angle(follow->p1->localRotation(), engine::Euler(-30, 0, 0)), 0.f, 0.01f);
    }
}

TEST_F(FollowPlayer, WithoutATargetNothingMovesAndP1KeepsItsRotation) {
    follow->p1->SetLocalRotation(engine::Euler(10, 0, 0));
    rig->transform()->SetPosition({1, 2, 3});
    const engine::Vector2 at = FieldCentre();
    ui.PressAt(at);
    ui.MoveTo(at + engine::Vector2(50, 50));
    EXPECT_EQ(rig->transform()->position(), engine::Vector3(1, 2, 3));
    EXPECT_NEAR(follow->Pitch(), 35.f, 0.01f);
    EXPECT_NEAR(engine::Angle(follow->p1->localRotation(), engine::Euler(10, 0, 0)), 0.f, 0.01f);
}

TEST_F(FollowPlayer, CameraTypesSetProjectionMaskAndPlace) {
    engine::Camera* camera = follow->cam->GetComponent<engine::Camera>();
    // Bit 5 is the interface layer and bit 7 the player's. First view drops both, so the camera
    // does not draw the player it looks out from.
    const int allButUi = ~(1 << 5), noPlayer = allButUi & ~(1 << 7);
    struct Case {
        CameraType type;
        bool orthographic;
        float size, z;
        int mask;
    } cases[] = {{CameraType::TopView, true, 15, -25, allButUi},
                 {CameraType::FirstView, false, 5.5f, 0, noPlayer},
                 {CameraType::ThirdView, false, 5.5f, 0, allButUi}};
    for (const Case& c : cases) {
        // Starts from -4, so that a 0 afterwards shows that SetCamType wrote the place itself.
        follow->cam->SetLocalPosition({0, 0, -4});
        follow->SetCamType(c.type);
        EXPECT_EQ(follow->CamType, c.type);
        EXPECT_EQ(camera->orthographic, c.orthographic);
        EXPECT_EQ(camera->orthographicSize, c.size);
        EXPECT_EQ(follow->cam->localPosition(), engine::Vector3(0, 0, c.z));
        EXPECT_EQ(camera->cullingMask, c.mask);
    }
    follow->SetCamType(CameraType::TopView);
    h.Step();
    EXPECT_NEAR(follow->Pitch(), 90.f, 0.01f) << "straight down";
    follow->ResetCamType();
    EXPECT_EQ(follow->CamType, CameraType::ThirdView);
    EXPECT_FALSE(camera->orthographic);
    EXPECT_EQ(follow->cam->localPosition(), engine::Vector3(0, 0, 0));
}

TEST_F(FollowPlayer, SetTargetLimitsTheCameraByMode) {
    for (GameType mode : {GameType::BikeMaster, GameType::None}) {
        controller->GameType = mode;
        follow->SetTarget(target);
        const bool bike = mode == GameType::BikeMaster;
        EXPECT_EQ(collider->dis_max, bike ? 3.27f : 6.f);
        // 1 << 7 is the Player layer alone and 1 is layer 0 alone, so on the bike ordinary walls
        // do not pull the camera in.
        EXPECT_EQ(collider->_layerMask, bike ? 1 << 7 : 1);
        EXPECT_EQ(collider->_target.get(), target);
    }
}

TEST_F(FollowPlayer, ResetsAimTheRig) {
    target->SetRotation(engine::Euler(0, 120, 0));
    follow->SetTarget(target);
    follow->po->SetLocalRotation(engine::Euler(0, 30, 0));
    // The yaw comes from the target's 120 degrees, the pitch goes to 35 whatever the target's is,
    // and po loses its own 30 degree turn.
    follow->SetInfo();
    EXPECT_NEAR(follow->Pitch(), 35.f, 0.01f);
    EXPECT_NEAR(follow->Yaw(), 120.f, 0.01f);
    EXPECT_NEAR(engine::Angle(follow->po->localRotation(), engine::Quat::identity), 0.f, 0.01f);

    follow->ResetCam(10, 200, 30); // x and z play no part
    EXPECT_NEAR(follow->Pitch(), 45.f, 0.01f);
    EXPECT_NEAR(follow->Yaw(), 200.f, 0.01f);

    follow->cam->SetLocalPosition({0, 0, -3});
    follow->ResetCam();
    EXPECT_EQ(follow->cam->localPosition(), engine::Vector3(0, 0, 0));
}
