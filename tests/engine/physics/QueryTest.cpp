/*
 * Runs rays, shape checks, overlaps and sphere casts against small scenes whose distances can be
 * worked out by hand. The first four tests build a fresh QueryScene each; the last two set up a
 * single object to look at mesh hits and at the world-space shape a collider reports. No test
 * steps the world, so a query has to see colliders, layers and transforms as soon as they are set.
 * Hits are compared by object name, which keeps the case tables readable, and order is checked by
 * distance for casts and by instance id for overlaps.
 */
#include "PhysicsFixtures.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace engine;
using namespace physics_test;

namespace {
// UseGlobal defers to the switch set with Physics::SetQueriesHitTriggers; the other two decide for
// the single query, whatever the switch says.
constexpr auto Global = QueryTriggerInteraction::UseGlobal;
constexpr auto Ignore = QueryTriggerInteraction::Ignore;
constexpr auto Collide = QueryTriggerInteraction::Collide;
constexpr int kAll = Physics::AllLayers;

// Along +z from the origin: a trigger (layer 4) at 1.5, a wall at 4.5, a crate (layer 8, on a body) at 7.5.
// A ball at +x, a pole at -x. Made in this order, so instance ids rise in this order.
struct QueryScene {
    // Stays the first member: members are initialised in declaration order and destroyed in
    // reverse, so the harness is there before the first object is created and goes last.
    engine::testing::Harness h;
    GameObject* wall = StaticBox("Wall", {0, 0, 5}, {4, 4, 1});
    GameObject* water = Trigger("Water", {0, 0, 2}, {4, 4, 1}, 4);
    Rigidbody* crate = DynamicBox("Crate", {0, 0, 8});
    GameObject* ball = GameObject::Create("Ball");
    GameObject* pole = GameObject::Create("Pole");

    QueryScene() {
        crate->SetIsKinematic(true);
        // Query masks go by the object's layer: 1 << 8 finds the crate, while ~1 leaves out layer
        // 0 and with it the wall, ball and pole.
        crate->gameObject()->layer = 8;
        ball->transform()->SetPosition({3, 0, 0});
        ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
        pole->transform()->SetPosition({-3, 0, 0});
        auto* cap = pole->AddComponent<CapsuleCollider>();
        cap->SetRadius(0.5f);
        // The height includes both caps, so the straight part is 3 - 2 * 0.5 = 2 long. The cap
        // centres sit at y = 1 and y = -1, and the top is at y = 1.5.
        cap->SetHeight(3.f);
    }
};

// Turns a null collider into "none", so a miss can stand in a case table like any other result.
std::string NameOf(const Collider* c) { return c ? c->gameObject()->name : "none"; }
} // namespace

// Each row fires one ray and names the nearest collider it should report. The upper cap row passes
// 0.2 above the cap's centre, so the surface is sqrt(0.5² - 0.2²), about 0.458, in front of the
// axis and the distance about 2.542. The row with direction (-2, 0, 0) expects 2.5, not 1.25:
// distances are in world units, not in multiples of the direction's length.
TEST(Queries, RaycastNearestHitByMaskAndTriggerSwitch) {
    QueryScene s;
    struct Case {
        Vector3 origin, dir;
        int mask;
        QueryTriggerInteraction triggers;
        std::string hit;
        float distance;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 1}, Physics::DefaultRaycastLayers, Global, "Water", 1.5f},
        {{0, 0, 0}, {0, 0, 1}, Physics::DefaultRaycastLayers, Ignore, "Wall", 4.5f},
        {{0, 0, 0}, {0, 0, 1}, ~1, Ignore, "Crate", 7.5f},
        {{0, 0, 0}, {0, 0, 1}, 1 << 4, Collide, "Water", 1.5f},
        {{0, 0, 0}, {0, 0, 1}, 0, Collide, "none", 0.f},
        {{0, 0, 5}, {0, 0, 1}, kAll, Ignore, "Crate", 2.5f}, // starts inside the wall: the wall is not hit
        {{0, 0, 0}, {1, 0, 0}, kAll, Global, "Ball", 2.5f},
        {{0, 0.8f, 0}, {-2, 0, 0}, kAll, Global, "Pole", 2.5f}, // unnormalised direction, side of the capsule
        {{0, 1.2f, 0}, {-1, 0, 0}, kAll, Global, "Pole", 3.f - std::sqrt(0.25f - 0.04f)}, // its upper cap
        {{-3, 5, 0}, {0, -1, 0}, kAll, Global, "Pole", 3.5f},   // top cap
        {{0, 0, 0}, {0, 0, -1}, kAll, Global, "none", 0.f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool any = Physics::Raycast(c.origin, c.dir, hit, 100.f, c.mask, c.triggers);
        // The hit is read only after a successful cast; on a miss a null collider goes in, to
        // match the "none" rows.
        EXPECT_EQ(NameOf(any ? hit.collider : nullptr), c.hit) << c.hit << " mask " << c.mask;
        if (any) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.hit;
        }
    }
    RaycastHit hit;
    // The wall's face is at 4.5, beyond the maximum distance of 4, and Ignore keeps the nearer
    // water from answering instead.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.f, Physics::DefaultRaycastLayers, Ignore)) << "too short";
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.f, 1, Ignore));
    // The normal points back against the ray, out of the wall's near face.
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
    EXPECT_EQ(hit.point, Vector3(0, 0, 4.5f));
    EXPECT_EQ(hit.transform(), s.wall->transform());
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.f, 1 << 8, Ignore));
    // The crate is the object with a body, so its hit must lead back to that same Rigidbody.
    EXPECT_EQ(hit.rigidbody(), s.crate);
}

// Each row fixes a shape in a lambda and passes the mask and trigger mode in from the table. Reach
// decides the results: a sphere of radius 0.5 at z = 4.2 gets to 4.7, past the wall's face at 4.5,
// but from 3.9 only to 4.4. Box sizes are half extents, so the box at y = 0.6 goes down to 0.4,
// below the ball's top at 0.5.
TEST(Queries, ChecksByMaskAndTriggerSwitch) {
    QueryScene s;
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; a row that needs
        // a local variable would not convert to it.
        bool (*query)(int mask, QueryTriggerInteraction q);
        int mask;
        QueryTriggerInteraction triggers;
        bool expected;
    } cases[] = {
        {"sphere in water", [](int m, QueryTriggerInteraction q) { return Physics::CheckSphere({0, 0, 2}, 0.1f, m, q); }, kAll, Global, true},
        {"sphere in water, ignoring triggers", [](int m, QueryTriggerInteraction q) { return Physics::CheckSphere({0, 0, 2}, 0.1f, m, q); }, kAll, Ignore, false},
        {"sphere touching the wall", [](int m, QueryTriggerInteraction q) { return Physics::CheckSphere({0, 0, 4.2f}, 0.5f, m, q); }, kAll, Ignore, true},
        {"sphere short of the wall", [](int m, QueryTriggerInteraction q) { return Physics::CheckSphere({0, 0, 3.9f}, 0.5f, m, q); }, kAll, Ignore, false},
        {"box on the ball", [](int m, QueryTriggerInteraction q) { return Physics::CheckBox({3, 0.6f, 0}, {0.2f, 0.2f, 0.2f}, Quat::identity, m, q); }, kAll, Global, true},
        {"box on the ball, other layers", [](int m, QueryTriggerInteraction q) { return Physics::CheckBox({3, 0.6f, 0}, {0.2f, 0.2f, 0.2f}, Quat::identity, m, q); }, ~1, Global, false},
        {"turned box reaching the crate", [](int m, QueryTriggerInteraction q) { return Physics::CheckBox({0, 0, 6.2f}, {0.1f, 0.1f, 1.f}, Euler(0, 45, 0), m, q); }, 1 << 8, Global, false},
        {"long box reaching the crate", [](int m, QueryTriggerInteraction q) { return Physics::CheckBox({0, 0, 6.8f}, {0.1f, 0.1f, 1.f}, Quat::identity, m, q); }, 1 << 8, Global, true},
        {"capsule through the pole", [](int m, QueryTriggerInteraction q) { return Physics::CheckCapsule({-5, 0, 0}, {-3.4f, 0, 0}, 0.2f, m, q); }, kAll, Global, true},
        {"capsule beside the pole", [](int m, QueryTriggerInteraction q) { return Physics::CheckCapsule({-5, 0, 1}, {-4, 0, 1}, 0.2f, m, q); }, kAll, Global, false},
    };
    // Against the crate's face at z = 7.5, the long box gets to 6.8 + 1 = 7.8. The turned one gets
    // to 6.2 + (1 + 0.1) * cos 45°, about 6.98, and stays short.
    for (const Case& c : cases) EXPECT_EQ(c.query(c.mask, c.triggers), c.expected) << c.what;

    // The global switch decides for UseGlobal.
    Physics::SetQueriesHitTriggers(false);
    // The same sphere finds the water in the first row, where the switch still has its starting
    // value. Here the mask and trigger mode are left to their defaults.
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 2}, 0.1f));
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 2}, 0.1f, kAll, Collide));
}

// With more colliders in reach than the buffer holds, the result must be the ones with the lowest
// instance ids, not the nearest or an arbitrary pair.
TEST(Queries, CappedOverlapKeepsTheDocumentedOrder) {
    QueryScene s;
    std::array<Collider*, 2> buffer{};
    // Everything is within reach; the oldest colliders come first.
    int n = Physics::OverlapSphereNonAlloc({0, 0, 4}, 10.f, buffer);
    // The count is what was written, capped at the buffer's size, not the five colliders within
    // reach.
    ASSERT_EQ(n, 2);
    EXPECT_EQ(NameOf(buffer[0]), "Wall");
    EXPECT_EQ(NameOf(buffer[1]), "Water");
    n = Physics::OverlapSphereNonAlloc({0, 0, 4}, 10.f, buffer, kAll, Ignore);
    ASSERT_EQ(n, 2);
    // With the trigger filtered out, the next oldest collider moves up into its slot, so filtering
    // comes before the cap.
    EXPECT_EQ(NameOf(buffer[1]), "Crate");
    n = Physics::OverlapBoxNonAlloc({3, 0, 0}, {1, 1, 1}, buffer);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(NameOf(buffer[0]), "Ball");

    std::vector<Collider*> all = Physics::OverlapSphere({0, 0, 4}, 10.f);
    // Wall, water, crate, ball and pole: the trigger counts too, as the global switch is on here.
    ASSERT_EQ(all.size(), 5u);
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1]->GetInstanceID(), all[i]->GetInstanceID());
}

// Casts order their hits by distance, unlike overlaps. Water comes before Wall here although the
// wall was made first.
TEST(Queries, RaycastAllAndSphereCastAreNearestFirst) {
    QueryScene s;
    std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100.f, kAll);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(NameOf(hits[0].collider), "Water");
    EXPECT_EQ(NameOf(hits[1].collider), "Wall");
    EXPECT_EQ(NameOf(hits[2].collider), "Crate");
    // With room for one hit, the buffer must receive the nearest rather than whichever is found
    // first.
    std::array<RaycastHit, 1> one{};
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, one, 100.f, kAll, Ignore), 1);
    EXPECT_EQ(NameOf(one[0].collider), "Wall");

    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 100.f, kAll, Ignore));
    EXPECT_EQ(NameOf(hit.collider), "Wall");
    // The distance is how far the sphere's centre travels until it touches: the wall's face at 4.5
    // less the radius of 0.5.
    EXPECT_NEAR(hit.distance, 4.f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
    // A sphere cast from inside the trigger does not report it.
    hits = Physics::SphereCastAll({0, 0, 2}, 0.5f, {0, 0, 1}, 100.f, kAll, Collide);
    // The wall and the crate are left, though the mask and Collide would both let the water
    // through.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(NameOf(hits[0].collider), "Wall");
}

TEST(Queries, MeshCollidersAreHitFromTheirFront) {
    engine::testing::Harness h;
    GameObject* g = GameObject::Create("Ground");
    g->transform()->SetPosition({0, 1, 0});
    g->transform()->SetLocalScale({2, 1, 2});
    // Two triangles of a 2 x 2 square facing up (counter-clockwise seen from above).
    g->AddComponent<MeshCollider>()->SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, {0, 2, 1, 0, 3, 2});
    RaycastHit hit;
    // The point x = z = 1.5 lies outside the unscaled square, which ends at 1, and inside the
    // scaled one, which ends at 2. A hit therefore shows that the scale is applied.
    ASSERT_TRUE(Physics::Raycast({1.5f, 5, 1.5f}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 4.f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);
    // The ray lands on the diagonal the two triangles share, so either index is a right answer.
    EXPECT_GE(hit.triangleIndex, 0);
    EXPECT_FALSE(Physics::Raycast({1.5f, -5, 1.5f}, {0, 1, 0}, hit)) << "back faces are not hit";
    EXPECT_FALSE(Physics::Raycast({2.5f, 5, 0}, {0, -1, 0}, hit)) << "outside the scaled square";
    EXPECT_TRUE(Physics::CheckSphere({0, 1.2f, 0}, 0.3f));

    const ColliderShape shape = g->GetComponent<Collider>()->GetWorldShape();
    ASSERT_EQ(shape.vertices.size(), 4u);
    // Vertices come out in world space: (1, 0, 1) is scaled to (2, 0, 2), then moved up by 1.
    EXPECT_EQ(shape.vertices[2], Vector3(2, 1, 2));
    EXPECT_TRUE(shape.isStatic);
    EXPECT_EQ(shape.boundsMin, Vector3(-2, 1, -2));

    // The indices 1 and 2 point past the single vertex. Such a mesh is refused with an error, and
    // the old square must not stay behind: the ray below would still hit it.
    g->GetComponent<MeshCollider>()->SetMesh({{0, 0, 0}}, {0, 1, 2});
    EXPECT_TRUE(h.Logged("mesh dropped", LogLevel::Error));
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
}

// The world shape has position, rotation and scale already applied. The centre is at y = 2 + 1 * 3
// = 5, the radius is 0.5 * 2 = 1 and the height 2 * 3 = 6. A turn about y leaves the capsule's
// axis upright.
TEST(Queries, WorldShapesDescribeCollidersForBakers) {
    engine::testing::Harness h;
    GameObject* g = GameObject::Create("Pillar");
    g->transform()->SetPosition({1, 2, 3});
    g->transform()->SetRotation(Euler(0, 90, 0));
    g->transform()->SetLocalScale({2, 3, 2});
    auto* cap = g->AddComponent<CapsuleCollider>();
    cap->SetCenter({0, 1, 0});
    cap->SetRadius(0.5f);
    cap->SetHeight(2.f);
    ColliderShape s = cap->GetWorldShape();
    EXPECT_EQ(s.type, ColliderType::Capsule);
    EXPECT_NEAR(s.center.y, 5.f, 1e-5f);
    EXPECT_NEAR(s.radius, 1.f, 1e-5f);
    EXPECT_NEAR(s.height, 6.f, 1e-5f);
    EXPECT_NEAR(s.axis().y, 1.f, 1e-5f);
    EXPECT_TRUE(s.isStatic);
    g->AddComponent<Rigidbody>();
    // The shape is asked for again because s is a snapshot taken before the body was added.
    EXPECT_FALSE(cap->GetWorldShape().isStatic);
    EXPECT_EQ(Physics::AllColliders().size(), 1u);
}
