/*
 * Queries the baked fixture mesh directly, without agents: triangulation, nearest points, paths,
 * raycasts, links and area costs. Most expected positions follow from the fixture's boxes and from
 * the mesh ending about 0.5 m short of edges and walls. The results are available as soon as a
 * call returns, so no frames are stepped. The last test builds a scene of its own, because it
 * needs a second kind of ground.
 */
#include "NavFixture.h"

namespace navtest {

TEST_F(NavTest, BakesTheFixtureIntoTrianglesOnEveryWalkableTop) {
    const NavMeshTriangulation t = NavMesh::CalculateTriangulation();
    ASSERT_GT(t.indices.size(), 0u);
    // Three indices make a triangle, and areas holds one entry per triangle.
    EXPECT_EQ(t.indices.size(), t.areas.size() * 3);
    bool onPlatform = false, onIslandB = false, onWallTop = false;
    for (const Vector3& v : t.vertices) {
        onPlatform |= v.x > 5.3f && v.x < 8.7f && v.z < -4.f && std::abs(v.y - 1.5f) < 0.2f;
        onIslandB |= v.x > 13.5f && std::abs(v.y) < 0.15f;
        // The wall's top is at y 2, so a vertex above 1.5 in this strip could only lie on it.
        onWallTop |= std::abs(v.z - 2) < 0.1f && v.y > 1.5f && v.x > -5 && v.x < 5;
    }
    EXPECT_TRUE(onPlatform);
    EXPECT_TRUE(onIslandB);
    EXPECT_FALSE(onWallTop); // 0.4 m wide: narrower than the agent
}

TEST_F(NavTest, SamplePositionFindsTheNearestPointWithinTheRadiusOnly) {
    struct Case {
        Vector3 point;
        float maxDistance;
        bool found;
        Vector3 expected;
    };
    // The limit is a 3D distance: the same point 0.5 m above the floor is found within 1 m and
    // missed within 0.4 m.
    const Case cases[] = {
        {{0, 0.5f, -5}, 1.f, true, {0, 0, -5}},    // above the floor
        {{0, 0.5f, -5}, 0.4f, false, {}},          // the floor is 0.5 away
        {{0, 3.f, -5}, 1.f, false, {}},            // too high
        {{-11, 0, -5}, 2.f, true, {-9.5f, 0, -5}}, // beside the floor: its eroded edge
        {{0, 0, 2}, 1.f, true, {0, 0, 1.3f}},      // inside the wall: the side nearest in 3D
        {kPlatformTop + Vector3(0, 0.2f, 0), 0.5f, true, kPlatformTop},
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        const bool found = NavMesh::SamplePosition(c.point, hit, c.maxDistance, NavMesh::AllAreas);
        EXPECT_EQ(found, c.found) << c.point.x << "," << c.point.y << "," << c.point.z;
        EXPECT_EQ(hit.hit, c.found);
        // A miss has no position to compare, and a wrong result has already been reported above.
        if (!found || !c.found) continue;
        EXPECT_NEAR(hit.position.x, c.expected.x, 0.2f);
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.15f);
        EXPECT_NEAR(hit.position.z, c.expected.z, 0.2f);
        EXPECT_NEAR(hit.distance, Distance(c.point, hit.position), 1e-4f);
        EXPECT_LE(hit.distance, c.maxDistance);
        // The mask has the bit of the area that was hit. The fixture's boxes use area 0, so it is
        // 1 << 0.
        EXPECT_EQ(hit.mask, 1);
    }
}

TEST_F(NavTest, PathsGoAroundWallsAndUpRamps) {
    NavMeshPath around;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, 0}, {0, 0, 5}, NavMesh::AllAreas, around));
    EXPECT_EQ(around.status(), NavMeshPathStatus::PathComplete);
    // Start and end alone make two corners, so more than two means the path turns. Round the
    // wall's end at x 6 with half a metre of clearance it is about 6.6 + 1.4 + 6.9 = 14.9 m.
    EXPECT_GT(around.corners().size(), 2u);
    EXPECT_GT(around.Length(), 12.f); // round a 12 m wall rather than 5 m through it

    NavMeshPath up;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -7}, kPlatformTop, NavMesh::AllAreas, up));
    EXPECT_EQ(up.status(), NavMeshPathStatus::PathComplete);
    // The end height tells the platform's top from the floor below it.
    EXPECT_NEAR(up.corners().back().y, 1.5f, 0.15f);
}

TEST_F(NavTest, UnreachableTargetsGiveAPartialPathAndFarAwayOnesNone) {
    NavMeshPath toC;
    // A partial path still counts as success, so callers have to read the status to learn whether
    // the target is reached.
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, kIslandC, NavMesh::AllAreas, toC));
    EXPECT_EQ(toC.status(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(toC.corners().back().x, 10.f); // ends on floor A

    NavMeshPath nowhere;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -5}, {0, 50, 0}, NavMesh::AllAreas, nowhere));
    EXPECT_EQ(nowhere.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(nowhere.corners().empty());
    // A start far from the mesh fails in the same way as such a target.
    EXPECT_FALSE(NavMesh::CalculatePath({100, 0, 100}, {0, 0, 0}, NavMesh::AllAreas, nowhere));
}

TEST_F(NavTest, LinksCarryPathsAcrossTheGapWhileActivated) {
    NavMeshPath toB;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, kIslandB, NavMesh::AllAreas, toB));
    EXPECT_EQ(toB.status(), NavMeshPathStatus::PathComplete);

    // Leaving the Jump area out of the mask leaves the link out too.
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, kIslandB, NavMesh::AllAreas & ~(1 << 2), toB));
    EXPECT_EQ(toB.status(), NavMeshPathStatus::PathPartial);

    auto* link = FindObjectOfType<OffMeshLink>();
    // Switching the link takes effect with the next query, without baking the mesh again.
    link->SetActivated(false);
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, kIslandB, NavMesh::AllAreas, toB));
    EXPECT_EQ(toB.status(), NavMeshPathStatus::PathPartial);
    link->SetActivated(true);
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, kIslandB, NavMesh::AllAreas, toB));
    EXPECT_EQ(toB.status(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavTest, RaycastStopsAtTheWall) {
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::Raycast({0, 0, -2}, {0, 0, 6}, hit, NavMesh::AllAreas));
    EXPECT_TRUE(hit.hit);
    // The wall's face at 1.8 less the 0.5 m margin gives 1.3, which is 3.3 m from the start at -2.
    // The normal points back towards the start.
    EXPECT_NEAR(hit.position.z, 1.3f, 0.2f);
    EXPECT_NEAR(hit.normal.z, -1.f, 0.05f);
    EXPECT_NEAR(hit.distance, 3.3f, 0.2f);

    // At x -8 the ray passes the wall's end at -6. False means nothing was in the way, and the
    // position is then the ray's end point.
    EXPECT_FALSE(NavMesh::Raycast({-8, 0, -2}, {-8, 0, 6}, hit, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    EXPECT_NEAR(hit.position.z, 6.f, 1e-3f);
}

TEST(NavAreas, CostsSteerPathsAroundExpensiveGroundAndMasksKeepAgentsOff) {
    engine::testing::Harness h;
    h.SetBuildTable({{0, "Strip", [](Scene) {
                          Box("Floor", {0, -0.1f, 0}, {20, 0.2f, 20});
                          // A 2 m band of area 3 across the middle, with a walkable gap at x > 6.
                          Box("Mud", {-2, -0.05f, 0}, {16, 0.2f, 2}, 3);
                          GameObject::Create("Nav")->AddComponent<NavMeshSurface>();
                      }}});
    h.LoadScene("Strip");
    NavMeshPath p;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::AllAreas, p));
    EXPECT_NEAR(p.Length(), 10.f, 0.3f); // straight across while mud costs 1

    NavMesh::SetAreaCost(3, 10.f);
    EXPECT_EQ(NavMesh::GetAreaCost(3), 10.f);
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::AllAreas, p));
    // Straight across now costs about 8 + 2 * 10 = 28, while the detour by x 6 is about 7.2 + 2 +
    // 7.2 = 16.4 m on ordinary ground.
    EXPECT_GT(p.Length(), 14.f); // round through the gap

    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({-2, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << 3);
    // Mask 1 admits area 0 only, and the nearest such ground is 1 m away at the band's edge,
    // beyond the 0.5 m limit.
    EXPECT_FALSE(NavMesh::SamplePosition({-2, 0, 0}, hit, 0.5f, 1));
}

} // namespace navtest
