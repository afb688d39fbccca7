/*
 * Exercises navigation meshes through whole scenes: builder functions place boxes and a
 * NavMeshSurface, loading the scene yields the mesh, and the checks go through the static NavMesh
 * queries, the agents and the log. Where geometry changes after loading, the test calls
 * BuildNavMesh itself before it looks again. The last case takes its harness h from the NavTest
 * fixture, while the others make their own. Floors are placed so that the walking surface lies at
 * y = 0.
 */
#include "NavFixture.h"

#include "engine/nav/NavMeshDebugView.h"
#include "engine/render/Mesh.h"

namespace navtest {

namespace {
void Hub(Scene) {
    // The top face is at -0.1 + 0.2 / 2 = 0, and the floor reaches from -5 to 5 in x and z.
    Box("HubFloor", {0, -0.1f, 0}, {10, 0.2f, 10});
    GameObject::Create("Nav")->AddComponent<NavMeshSurface>();
}
// A mode scene far from the hub, with an agent standing in it from the start.
void Mode(Scene) {
    // Spans x from 95 to 105, so a gap of 90 units separates it from the hub and no walkable link
    // can join the two.
    Box("ModeFloor", {100, -0.1f, 0}, {10, 0.2f, 10});
    GameObject* bot = GameObject::Create("Bot");
    bot->transform()->SetPosition({100, 0, 0});
    bot->AddComponent<NavMeshAgent>();
    GameObject::Create("Nav")->AddComponent<NavMeshSurface>();
}
} // namespace

TEST(NavScenes, EachSceneBakesItsOwnMeshAndQueriesSeeAllOfThem) {
    engine::testing::Harness h;
    h.SetBuildTable({{0, "Hub", Hub}, {1, "Mode", Mode}});
    h.LoadScene("Hub");
    h.LoadScene("Mode", LoadSceneMode::Additive);
    NavMeshHit hit;
    // The probe hangs 0.3 above the floor and searches within 1, so it finds the mesh below it.
    // Asking for both places after the second load shows that the additive scene did not replace
    // the hub's mesh.
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0.3f, 0}, hit, 1, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({100, 0.3f, 0}, hit, 1, NavMesh::AllAreas));

    // The mode's agent was seated although its surface comes after it in the scene.
    auto* bot = GameObject::Find("Bot")->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(bot->isOnNavMesh());
    EXPECT_FALSE(h.Logged("Failed to create agent", LogLevel::Warning));
    EXPECT_TRUE(bot->SetDestination({103, 0, 3}));
    NavMeshPath across;
    // The call may succeed with a path that stops short of the goal, so only success together with
    // PathComplete counts as wrong here.
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {100, 0, 0}, NavMesh::AllAreas, across) &&
                 across.status() == NavMeshPathStatus::PathComplete);

    // Taken before the unload, because the later check only asks that the number differs. The
    // unload is asynchronous and gets one step to finish.
    const int version = NavMesh::version();
    SceneManager::UnloadSceneAsync("Mode");
    h.Step();
    EXPECT_NE(NavMesh::version(), version);
    EXPECT_FALSE(NavMesh::SamplePosition({100, 0.3f, 0}, hit, 1, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0.3f, 0}, hit, 1, NavMesh::AllAreas));
}

TEST(NavScenes, BakeOnRequestPicksUpNewGeometryAndReseatsAgents) {
    engine::testing::Harness h;
    h.SetBuildTable({{0, "Hub", Hub}});
    h.LoadScene("Hub");
    GameObject* go = GameObject::Create("Walker");
    go->transform()->SetPosition({-4, 0, 0});
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->SetDestination({4, 0, 0});
    // The straight line from x = -4 to x = 4 is 8 units long, and it can be read right after
    // SetDestination without a step.
    EXPECT_NEAR(agent->remainingDistance(), 8.f, 0.05f);

    // A crate appears in the way; baking again sends the agent round it.
    Box("Crate", {0, 0.5f, 0}, {2, 1, 2});
    ASSERT_TRUE(FindObjectOfType<NavMeshSurface>()->BuildNavMesh());
    ASSERT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->hasPath());
    // The crate covers -1 to 1 in x and z. Even a route that grazes its corners measures 2 *
    // sqrt(3 * 3 + 1 * 1) + 2, about 8.32, so anything above 8.3 is a real detour.
    EXPECT_GT(agent->remainingDistance(), 8.3f);

    // Left-out and other-area geometry.
    GameObject* hidden = Box("Ignored", {0, 0.5f, -3}, {2, 1, 2});
    hidden->AddComponent<NavMeshModifier>()->ignoreFromBuild = true;
    FindObjectOfType<NavMeshSurface>()->BuildNavMesh();
    NavMeshHit hit;
    // The box would cover z from -4 to -2. The sample sits in its middle, 1 unit from the nearest
    // side, so a radius of 0.2 finds ground only if the box was left out.
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, -3}, hit, 0.2f, NavMesh::AllAreas));
}

TEST(NavScenes, ABakeWithNothingWalkableWarnsAndLeavesNoMesh) {
    engine::testing::Harness h;
    h.SetBuildTable({{0, "Empty", [](Scene) {
                          // The only upward face is a top of 0.5 by 0.5 at y = 10, which is
                          // expected to yield no mesh.
                          Box("Pillar", {0, 5, 0}, {0.5f, 10, 0.5f});
                          GameObject::Create("Nav")->AddComponent<NavMeshSurface>();
                      }}});
    h.LoadScene("Empty");
    EXPECT_TRUE(h.Logged("baked no mesh", LogLevel::Warning));
    EXPECT_FALSE(FindObjectOfType<NavMeshSurface>()->hasData());
    NavMeshHit hit;
    // A radius of 100 reaches the pillar's top as well, so a miss means there is no mesh and not
    // just that it is far away.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 100, NavMesh::AllAreas));
}

} // namespace navtest

namespace navtest {

TEST(NavScenes, BrokenGeometryIsLeftOutOfTheBake) {
    engine::testing::Harness h;
    h.SetBuildTable({{0, "Broken", [](Scene) {
                          Box("Floor", {0, -0.1f, 0}, {10, 0.2f, 10});
                          GameObject* bad = Box("Bad", {0, 0, 0}, {1, 1, 1});
                          // The shape is changed inside the builder, before the surface exists, so
                          // the first bake already reads the mesh data.
                          auto* src = bad->GetComponent<NavMeshSource>();
                          src->shape = NavMeshSource::Shape::Mesh;
                          src->vertices = {{0, 0, 0}, {NAN, 0, 0}, {0, 0, 1}, {1, 0, 0}};
                          src->indices = {0, 1, 2, 0, 2,
                                          3, 0, 2, 9}; // one bad corner, one fine, one out of range
                          GameObject::Create("Nav")->AddComponent<NavMeshSurface>();
                      }}});
    h.LoadScene("Broken");
    EXPECT_TRUE(h.Logged("left out 1 triangles", LogLevel::Warning));
    NavMeshHit hit;
    // Lies well away from the bad object, which shows that its broken corners did not spoil the
    // floor around it.
    EXPECT_TRUE(NavMesh::SamplePosition({3, 0, 3}, hit, 0.5f, NavMesh::AllAreas));
}

} // namespace navtest

namespace navtest {

TEST_F(NavTest, TheDebugViewFollowsEveryBake) {
    auto* view = GameObject::Create("NavDebug")->AddComponent<NavMeshDebugView>();
    h.Step();
    ASSERT_TRUE(view->mesh());
    const std::size_t before = view->mesh()->triangles.size();
    // Both sides count indices, three to a triangle, and not triangles.
    EXPECT_EQ(before, NavMesh::CalculateTriangulation().indices.size());
    EXPECT_GT(before, 0u);
    Box("Crate", {-5, 0.5f, -5}, {3, 1, 3});
    FindObjectOfType<NavMeshSurface>()->BuildNavMesh();
    h.Step();
    EXPECT_EQ(view->mesh()->triangles.size(), NavMesh::CalculateTriangulation().indices.size());
    // The crate changes the triangulation, so an unchanged size would mean that the view still
    // shows the old bake.
    EXPECT_NE(view->mesh()->triangles.size(), before);
}

} // namespace navtest
