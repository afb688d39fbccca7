/*
 * Checks Euler angle conventions and the transform hierarchy. The Euler tests are pure maths,
 * while the tests that create objects first build a Harness and keep it for the whole test.
 * Expected vectors go through ExpectVec, so rounding in the rotations does not fail a check.
 */
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
void ExpectVec(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

// Angles come back in 0 up to 360: -90 returns as 270, and 360 as 0. Pitch stays within 90 degrees
// either way, where the decomposition is unambiguous.
TEST(EulerTest, ConventionRoundTripsIntoZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    const Case cases[] = {
        {{0, 90, 0}, {0, 90, 0}},     {{0, -90, 0}, {0, 270, 0}}, {{30, 45, 60}, {30, 45, 60}},
        {{-10, 0, 0}, {350, 0, 0}},   {{0, 360, 0}, {0, 0, 0}},   {{0, 0, -45}, {0, 0, 315}},
        {{10, 200, 350}, {10, 200, 350}},
    };
    // The comparison does not wrap, so 359.99 where 0 is expected would fail.
    for (const auto& c : cases) ExpectVec(EulerAngles(Euler(c.in)), c.out, 1e-2f);
}

TEST(EulerTest, YawTurnsForwardTowardRight) {
    ExpectVec(Euler(0, 90, 0) * Vec3::forward, Vec3::right);
    ExpectVec(Euler(90, 0, 0) * Vec3::forward, Vec3::down);
    ExpectVec(LookRotation(Vec3::right) * Vec3::forward, Vec3::right);
}

TEST(TransformTest, ParentingKeepsOrMovesWorldValues) {
    engine::testing::Harness h;
    Transform* p = GameObject::Create("P")->transform();
    p->SetPosition({10, 0, 0});
    p->SetRotation(Euler(0, 90, 0));
    p->SetLocalScale({2, 2, 2});
    Transform* a = GameObject::Create("A")->transform();
    a->SetPosition({10, 0, 5});
    // Keeping the world position means solving for the local one. The offset (0, 0, 5) turned back
    // by the 90 degree yaw is (-5, 0, 0), and halved by the scale gives -2.5.
    a->SetParent(p, true);
    ExpectVec(a->position(), {10, 0, 5});
    ExpectVec(a->localPosition(), {-2.5f, 0, 0});
    Transform* b = GameObject::Create("B")->transform();
    b->SetLocalPosition({1, 0, 0});
    // Here the local value is kept: (1, 0, 0) doubles to 2, turns to world -z and lands at (10, 0,
    // -2).
    b->SetParent(p, false);
    ExpectVec(b->position(), {10, 0, -2});
    // Directions are rotated but not scaled, so the parent's scale of 2 leaves the length at 1.
    ExpectVec(p->TransformDirection(Vec3::forward), Vec3::right);
    ExpectVec(p->InverseTransformDirection(Vec3::right), Vec3::forward);
    ExpectVec(b->forward(), Vec3::right);
}

TEST(TransformTest, RotateInSelfAndWorldSpace) {
    engine::testing::Harness h;
    Transform* t = GameObject::Create("T")->transform();
    t->SetRotation(Euler(0, 90, 0));
    t->Rotate({90, 0, 0}, Space::Self); // pitch about its own right axis (world -z)
    ExpectVec(t->forward(), Vec3::down);
    t->SetRotation(Euler(0, 90, 0));
    t->Rotate({0, 90, 0}, Space::World);
    ExpectVec(t->forward(), Vec3::back);
}

TEST(TransformTest, ChangeStampFollowsWritesToAncestors) {
    engine::testing::Harness h;
    Transform* p = GameObject::Create("P")->transform();
    Transform* c = GameObject::Create("C", p)->transform();
    const auto before = c->changeStamp();
    p->SetPosition({1, 2, 3});
    // The child itself was never written, so its stamp has to reflect the parent's move.
    EXPECT_NE(c->changeStamp(), before);
    ExpectVec(c->position(), {1, 2, 3});
}

TEST(TransformTest, FindByPathAndParentCyclesRefused) {
    engine::testing::Harness h;
    GameObject* root = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("WinPanel", root->transform());
    GameObject* btn = GameObject::Create("BtnNext", panel->transform());
    // Transform::Find starts below the transform it is called on, whereas GameObject::Find takes a
    // path that begins with the root's name.
    EXPECT_EQ(root->transform()->Find("WinPanel/BtnNext"), btn->transform());
    EXPECT_EQ(GameObject::Find("Canvas/WinPanel/BtnNext"), btn);
    EXPECT_EQ(root->transform()->Find("WinPanel/Nope"), nullptr);
    // This would close the loop Canvas, WinPanel, BtnNext, Canvas, so the call logs an error and
    // leaves the parent null.
    root->transform()->SetParent(btn->transform());
    EXPECT_EQ(root->transform()->parent(), nullptr);
    EXPECT_TRUE(h.Logged("own descendant", LogLevel::Error));
}

TEST(TransformTest, ParentActivityDrivesActiveInHierarchy) {
    engine::testing::Harness h;
    GameObject* p = GameObject::Create("P");
    GameObject* c = GameObject::Create("C", p->transform());
    p->SetActive(false);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    // Detaching removes the inactive ancestor, and the child becomes active without a SetActive
    // call.
    c->transform()->SetParent(nullptr);
    EXPECT_TRUE(c->activeInHierarchy());
}
