#include "RigFixture.h"

using shell::CameraType;

namespace {

// The rig at rest looking along +z: the collider casts back along -z from the target at the origin.
class CameraCollider : public shelltest::RigFixture {
protected:
    void SetUp() override {
        RigFixture::SetUp();
        follow->SetEnabled(false); // the rig holds still
        rig->transform()->SetRotation(engine::Quat::identity);
        follow->SetTarget(target);
    }
    float Distance() const { return -follow->cam->localPosition().z; }
};

} // namespace

TEST_F(CameraCollider, ClosesHalfTheGapEachFrameWithinItsLimits) {
    // The gap closes toward the hit less 0.1 (or the farthest distance), then the limits apply.
    struct Case {
        float wall; // behind the target; 0: none
        float from, wanted, goal;
    } cases[] = {{2, 6, 1.9f, 1.9f}, {1, 6, 0.9f, 1.5f}, {0, 0, 6, 6}, {0, 2, 6, 6}};
    for (const Case& c : cases) {
        engine::GameObject* wall = c.wall > 0 ? Wall(c.wall) : nullptr;
        h.Step();
        follow->cam->SetLocalPosition({0, 0, -c.from});
        float expected = c.from;
        for (int frame = 0; frame < 12; ++frame) {
            h.Step();
            expected = engine::Mathf::Clamp(expected + (c.wanted - expected) * 0.5f, 1.5f, 6.f);
            ASSERT_NEAR(Distance(), expected, 1e-3f) << "wall " << c.wall << " frame " << frame;
        }
        EXPECT_NEAR(Distance(), c.goal, 0.01f);
        if (wall) engine::Object::DestroyImmediate(wall);
    }
}

TEST_F(CameraCollider, OnTheBikeOnlyThePlayerLayerPullsItInAndItStaysWithin3_27) {
    controller->GameType = shell::GameType::BikeMaster;
    follow->SetTarget(target);
    Wall(2); // Default: ignored
    h.Step(20);
    EXPECT_NEAR(Distance(), 3.27f, 0.01f);
    Wall(2.5f, 7); // layer Player
    h.Step(20);
    EXPECT_NEAR(Distance(), 2.4f, 0.01f);
}

TEST_F(CameraCollider, FirstViewCentresTopViewAndACutKeepThePlace) {
    follow->cam->SetLocalPosition({0, 0, -4});
    follow->CamType = CameraType::TopView;
    h.Step();
    EXPECT_EQ(Distance(), 4.f);
    follow->CamType = CameraType::ThirdView;
    collider->isCamCut = true;
    h.Step();
    EXPECT_EQ(Distance(), 4.f);
    collider->isCamCut = false;
    follow->CamType = CameraType::FirstView;
    h.Step();
    EXPECT_EQ(follow->cam->localPosition(), engine::Vector3(0, 0, 0));
}
