/*
 * Checks how virtual cameras take over the real main camera: by priority, through blends, by
 * following a target with shake, by orbiting, and by avoiding walls. Tests set up virtual cameras,
 * step the harness and read the main camera's transform, which changes during the step and not
 * when a property is set. The fixture supplies that camera and a target. A blend time of zero is
 * used where the position must be exact after one step.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/FreeLookCamera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/VirtualCameraCollider.h"
#include "engine/render/VirtualCameraSystem.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class VirtualCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        cam = go->AddComponent<Camera>();
        target = GameObject::Create("Target")->transform();
        // Position and turn both differ from the defaults, so a camera that ignores its target
        // cannot pass by chance.
        target->SetPosition({3, 1, 2});
        target->SetEulerAngles({0, 90, 0});
    }
    VirtualCamera* Make(const char* name, int priority, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* vc = go->AddComponent<VirtualCamera>();
        vc->priority = priority;
        // Zero makes the camera cut at once; the blend test overrides it before the next step.
        vc->blendTime = 0;
        return vc;
    }
    Vector3 camPos() const { return cam->transform()->position(); }
    engine::testing::Harness h;
    Camera* cam = nullptr;
    Transform* target = nullptr;
};
} // namespace

TEST_F(VirtualCameraTest, HighestPriorityDrivesTheMainCameraNewestOnATie) {
    VirtualCamera* low = Make("Low", 5, {1, 0, 0});
    VirtualCamera* high = Make("High", 20, {2, 0, 0});
    h.Step();
    EXPECT_EQ(camPos(), Vector3(2, 0, 0));
    EXPECT_TRUE(high->isLive());
    // An inactive camera no longer competes, so the one with priority 5 takes over.
    high->gameObject()->SetActive(false);
    h.Step();
    EXPECT_EQ(camPos(), Vector3(1, 0, 0));
    // Equal in priority to the low camera but added later, which decides the tie.
    VirtualCamera* tie = Make("Tie", 5, {4, 0, 0});
    h.Step();
    EXPECT_EQ(camPos(), Vector3(4, 0, 0));
    EXPECT_FALSE(low->isLive());
    (void)tie;
}

TEST_F(VirtualCameraTest, SwitchingBlendsOverTheBlendTime) {
    Make("A", 10, {0, 0, 0});
    h.Step();
    VirtualCamera* b = Make("B", 11, {10, 0, 0});
    // The incoming camera's own blend time sets the length of the blend.
    b->blendTime = 1.f;
    h.StepSeconds(0.5);
    // Wide limits around the midpoint of 5 leave room for easing. The second wait brings the total
    // to 1.05 s, past the one-second blend.
    EXPECT_GT(camPos().x, 2.f);
    EXPECT_LT(camPos().x, 8.f);
    EXPECT_TRUE(h.world().Get<VirtualCameraSystem>().blending());
    h.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(camPos().x, 10.f);
}

TEST_F(VirtualCameraTest, FirstPersonFollowsItsTargetAndShakesByTheGains) {
    VirtualCamera* fp = Make("FirstPerson", 10, {0, 0, 0});
    fp->follow = target;
    fp->body = VirtualCamera::Body::Follow;
    fp->aim = VirtualCamera::Aim::SameAsFollowTarget;
    fp->fieldOfView = 70;
    h.Step();
    EXPECT_EQ(camPos(), target->position());
    EXPECT_FLOAT_EQ(cam->fieldOfView, 70.f);
    EXPECT_NEAR(Angle(cam->transform()->rotation(), target->rotation()), 0.f, 1e-3f);

    CameraNoise* noise = fp->GetNoise();
    noise->amplitudeGain = 2;
    noise->frequencyGain = 3;
    // Records the largest offset seen, because the upper limit alone would also pass if the camera
    // never shook.
    float moved = 0;
    for (int i = 0; i < 30; ++i) {
        h.Step();
        const float d = Distance(camPos(), target->position());
        EXPECT_LE(d, 0.25f); // bounded by amplitude x gain
        moved = std::max(moved, d);
    }
    EXPECT_GT(moved, 0.01f);
    // The shake is added on top of the followed position and does not build up, so with zero gains
    // one step brings the camera exactly back to the target.
    noise->amplitudeGain = noise->frequencyGain = 0;
    h.Step();
    EXPECT_EQ(camPos(), target->position());
}

TEST_F(VirtualCameraTest, FreeLookOrbitsByItsAxes) {
    GameObject* go = GameObject::Create("FreeLook");
    auto* fl = go->AddComponent<FreeLookCamera>();
    fl->follow = target;
    fl->blendTime = 0;
    // The pair is height then radius, and 0.5 on the y axis selects this middle orbit. With the
    // target at (3,1,2) the camera goes to (3,3,-2). It lies along world z although the target is
    // turned by 90 degrees.
    fl->orbits[1] = {2, 4};
    fl->yAxis.value = 0.5f;
    fl->xAxis.value = 0;
    h.Step();
    const Vector3 t = target->position();
    EXPECT_NEAR(camPos().x, t.x, 1e-4f);
    EXPECT_NEAR(camPos().y, t.y + 2, 1e-4f);
    EXPECT_NEAR(camPos().z, t.z - 4, 1e-4f);
    // Looking at the target.
    EXPECT_NEAR(glm::dot(cam->transform()->forward(), Normalized(t - camPos())), 1.f, 1e-4f);

    fl->xAxis.value = 450; // wraps to 90: a quarter turn round
    fl->yAxis.value = 7;   // held at the top
    h.Step();
    EXPECT_FLOAT_EQ(fl->xAxis.value, 90.f);
    EXPECT_FLOAT_EQ(fl->yAxis.value, 1.f);
    // Heights are set to zero to compare the horizontal distance alone. A y axis of 1 selects
    // orbit 0, so its radius must match.
    EXPECT_NEAR(Distance(Vector3(camPos().x, 0, camPos().z), Vector3(t.x, 0, t.z)), fl->orbits[0].radius, 1e-3f);
}

TEST_F(VirtualCameraTest, ColliderPullsTheOrbitInFrontOfAWall) {
    GameObject* go = GameObject::Create("FreeLook");
    auto* fl = go->AddComponent<FreeLookCamera>();
    go->AddComponent<VirtualCameraCollider>()->radius = 0.1f;
    fl->follow = target;
    fl->blendTime = 0;
    // At height 0 and radius 5 the camera starts level with the target, at z -3 for a target at z
    // 2.
    fl->orbits[1] = {0, 5};
    fl->yAxis.value = 0.5f;
    h.Step();
    const Vector3 t = target->position();
    EXPECT_NEAR(camPos().z, t.z - 5, 1e-3f);

    // A wall two metres behind the target.
    GameObject* wall = GameObject::Create("Wall");
    wall->AddComponent<BoxCollider>();
    // The wall is 1 thick and centred 2.5 behind the target, so its near face is 2 behind, between
    // the target and the camera's free position at 5.
    wall->transform()->SetPosition({t.x, t.y, t.z - 2.5f});
    wall->transform()->SetLocalScale({10, 10, 1});
    h.Step(2);
    // Both limits matter: the camera must be on the target's side of the near face, yet no closer
    // than 1.5, so it is not pulled in further than needed.
    EXPECT_GT(camPos().z, t.z - 2.f);
    EXPECT_LT(camPos().z, t.z - 1.5f);
}
