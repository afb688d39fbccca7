// Navigation costs on a 100 m x 100 m map with 200 obstacles: the bake, 50 agents stepping one frame,
// and one path query across the map.
#include "engine/nav/Nav.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace engine;

namespace {

// Three benchmarks each build their own Map, whose harness loads a scene filled by BuildMap, and
// only then use NavMesh queries or the NavMeshSystem of the current world. RandomPoint supplies
// starts and goals that lie on the baked mesh. Fixed seeds for the map, the agents and the query
// pairs repeat the same layout and sequence of points from run to run.
constexpr float kHalf = 50.f;

void BuildMap(Scene) {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.1f, 0});
    floor->AddComponent<NavMeshSource>()->size = {2 * kHalf, 0.2f, 2 * kHalf};
    std::mt19937 rng(7);
    // Centres stay within 47 m of the middle. A 3 x 3 m box has a half diagonal of about 2.12 m,
    // so at any yaw it ends before 49.2 m, inside the floor's 50 m edge.
    std::uniform_real_distribution<float> pos(-kHalf + 3, kHalf - 3), size(0.8f, 3.f), yaw(0, 360);
    for (int i = 0; i < 200; ++i) {
        GameObject* box = GameObject::Create("Obstacle");
        box->transform()->SetPosition({pos(rng), 1, pos(rng)});
        box->transform()->SetRotation(Euler(0, yaw(rng), 0));
        box->AddComponent<NavMeshSource>()->size = {size(rng), 2, size(rng)};
    }
    // The surface is added after the sources. The agent and query benchmarks don't call
    // BuildNavMesh, so they rely on the scene load to provide a mesh.
    GameObject::Create("Nav")->AddComponent<NavMeshSurface>();
}

struct Map {
    engine::testing::Harness h;
    Map() {
        h.SetBuildTable({{0, "Map", BuildMap}});
        h.LoadScene("Map");
    }
};

// Draws points up to 49 m from the centre on each axis until one has walkable mesh within 1 m, and
// returns the snapped position, not the drawn one. It has no retry limit, so a mesh must exist
// before the call.
Vector3 RandomPoint(std::mt19937& rng) {
    std::uniform_real_distribution<float> d(-kHalf + 1, kHalf - 1);
    for (;;) {
        NavMeshHit hit;
        if (NavMesh::SamplePosition({d(rng), 0, d(rng)}, hit, 1.f, NavMesh::AllAreas)) return hit.position;
    }
}

void BM_Bake(benchmark::State& state) {
    Map map;
    auto* surface = FindObjectOfType<NavMeshSurface>();
    for (auto _ : state)
        benchmark::DoNotOptimize(surface->BuildNavMesh());
    state.counters["triangles"] = static_cast<double>(NavMesh::CalculateTriangulation().areas.size());
    int polys = 0;
    // getMaxTiles counts slots, not loaded tiles, so slots without a header are passed over. The
    // cast to const picks Detour's public getTile overload.
    for (auto& m : World::Current().Get<NavMeshSystem>().meshes())
        for (int t = 0; t < m->mesh()->getMaxTiles(); ++t)
            if (const dtMeshTile* tile = static_cast<const dtNavMesh*>(m->mesh())->getTile(t);
                tile && tile->header)
                polys += tile->header->polyCount;
    state.counters["polygons"] = polys;
}
BENCHMARK(BM_Bake)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FiftyAgentsFrame(benchmark::State& state) {
    Map map;
    std::mt19937 rng(3);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 50; ++i) {
        GameObject* go = GameObject::Create("Agent");
        go->transform()->SetPosition(RandomPoint(rng));
        auto* a = go->AddComponent<NavMeshAgent>();
        a->SetDestination(RandomPoint(rng));
        agents.push_back(a);
    }
    NavMeshSystem& nav = World::Current().Get<NavMeshSystem>();
    for (int i = 0; i < 120; ++i)
        nav.Step(1.f / 60.f); // get them moving
    for (auto _ : state) {
        nav.Step(1.f / 60.f);
        // An agent without a path gets a new goal, so the load doesn't fade as agents arrive. The
        // sampling and the request count towards the frame's time.
        for (NavMeshAgent* a : agents)
            if (!a->hasPath()) a->SetDestination(RandomPoint(rng));
    }
}
BENCHMARK(BM_FiftyAgentsFrame)->Unit(benchmark::kMicrosecond);

void BM_PathQuery(benchmark::State& state) {
    Map map;
    std::mt19937 rng(5);
    std::vector<std::pair<Vector3, Vector3>> pairs;
    for (int i = 0; i < 64; ++i) {
        // Far apart: opposite quarters of the map.
        Vector3 a = RandomPoint(rng), b = RandomPoint(rng);
        // A pair closer than 60 m is drawn again. The decrement cancels the loop's increment, so
        // the list ends with exactly 64 pairs.
        if (Distance(a, b) < 60.f) {
            --i;
            continue;
        }
        pairs.emplace_back(a, b);
    }
    NavMeshPath path;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [a, b] = pairs[i++ % pairs.size()];
        benchmark::DoNotOptimize(NavMesh::CalculatePath(a, b, NavMesh::AllAreas, path));
    }
    // Describes the last query only: after 1,000 iterations that is pair 999 % 64 = 39.
    state.counters["corners"] = static_cast<double>(path.corners().size());
}
BENCHMARK(BM_PathQuery)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
