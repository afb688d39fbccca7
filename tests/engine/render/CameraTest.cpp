/*
 * Checks how the main camera is chosen and how points convert between world, screen and viewport.
 * Each test builds its cameras in a new Harness world, so none are left over from another test.
 * The projection tests place the camera where the expected result can be worked out by hand.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
Camera* MakeCamera(const char* name, const char* tag = "MainCamera") {
    GameObject* go = GameObject::Create(name);
    go->tag = tag;
    return go->AddComponent<Camera>();
}

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST(CameraTest, MainIsTheFirstLiveCameraTaggedMainCamera) {
    engine::testing::Harness h;
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera("Other", "Untagged");
    Camera* first = MakeCamera("First");
    Camera* second = MakeCamera("Second");
    EXPECT_EQ(Camera::main(), first);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The second camera is still inactive, so the first becomes main again as soon as it is
    // enabled.
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);

    Object::Destroy(first->gameObject());
    // Destroy takes effect during the step, so the camera list is only checked after it.
    h.Step();
    EXPECT_EQ(Camera::main(), nullptr);
    // The second camera still exists, but its object is inactive, so it is not listed.
    EXPECT_EQ(Camera::allCameras().size(), 1u); // the untagged one
}

TEST(CameraTest, PerspectivePointsRoundTrip) {
    engine::testing::Harness h;
    Camera* cam = MakeCamera("Cam");
    cam->transform()->SetPosition({1, 2, -10});
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));

    // Straight ahead lands in the middle of the screen, its z the distance.
    ExpectNear(cam->WorldToScreenPoint({1, 2, 0}), {screen.x / 2, screen.y / 2, 10});
    // Up and right of the centre land up and right on the screen (origin bottom left).
    const Vector3 p = cam->WorldToScreenPoint({2, 3, 0});
    EXPECT_GT(p.x, screen.x / 2);
    EXPECT_GT(p.y, screen.y / 2);
    ExpectNear(cam->ScreenToWorldPoint(p), {2, 3, 0});

    const Ray r = cam->ScreenPointToRay({screen.x / 2, screen.y / 2, 0});
    ExpectNear(r.direction, Vec3::forward);
    // The ray starts on the near plane rather than at the camera, so its origin lies nearClipPlane
    // in front of z = -10.
    EXPECT_NEAR(r.origin.z, -10 + cam->nearClipPlane, 1e-3f);

    // A point at the top edge of the view is fieldOfView/2 above the axis.
    cam->transform()->SetPosition({0, 0, 0});
    // Half the view's height at distance 5: a field of view of 60 degrees would give tan(30) * 5,
    // about 2.89.
    const float edge = std::tan(glm::radians(cam->fieldOfView / 2)) * 5;
    EXPECT_NEAR(cam->WorldToViewportPoint({0, edge, 5}).y, 1.f, 1e-3f);
}

TEST(CameraTest, OrthographicViewIsTwiceTheSizeHigh) {
    engine::testing::Harness h;
    Camera* cam = MakeCamera("Cam");
    cam->orthographic = true;
    cam->orthographicSize = 15;
    cam->transform()->SetPosition({0, 20, 0});
    cam->transform()->SetEulerAngles({90, 0, 0}); // looking down
    // Looking straight down, world +z points up in the view, so 15 units along it, the
    // orthographic size, reaches the top edge at y = 1. The z of 20 is the camera's height above
    // the point.
    const Vector3 top = cam->WorldToViewportPoint({0, 0, 15});
    EXPECT_NEAR(top.y, 1.f, 1e-3f);
    EXPECT_NEAR(top.z, 20.f, 1e-3f);
    const Ray r = cam->ViewportPointToRay({0.5f, 0.5f, 0});
    ExpectNear(r.direction, Vec3::down);
}
