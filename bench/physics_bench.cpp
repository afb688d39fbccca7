// Physics: the same scene stepped through our layer (scene objects with Rigidbody and BoxCollider,
// stepped by the engine's fixed step) and through Bullet directly, plus ray casts against it.
//
// Scene: a 200 x 1 x 200 m static floor, 500 static 1 x 2 x 1 m pillars at random spots within 90 m of
// the centre, 200 dynamic 1 m cubes of mass 1 dropped from 2 to 30 m over a 40 m square; 3,000 steps
// at 50 Hz. Bullet alone is set up as our layer sets it up (static objects as plain collision objects,
// static bounds not refreshed every step, the same sleep thresholds, friction and angular damping), so
// the ratio is our layer's cost.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

using namespace engine;

namespace {

constexpr int kSteps = 3000;
constexpr float kDt = 0.02f;
constexpr int kPillars = 500;
constexpr int kCubes = 200;
constexpr int kRays = 1000;
// Our colliders default to friction 0.6 (combined as a geometric mean); Bullet alone gets the same.
const float kFriction = std::sqrt(0.6f);

struct Spot {
    Vector3 position;
};

struct Layout {
    std::vector<Vector3> pillars, cubes;
    Layout() {
        std::mt19937 rng(12345);
        std::uniform_real_distribution<float> unit(0.f, 1.f);
        for (int i = 0; i < kPillars; ++i) {
            const float r = 90.f * std::sqrt(unit(rng)), a = 2.f * Mathf::PI * unit(rng);
            pillars.push_back({r * std::cos(a), 1.f, r * std::sin(a)});
        }
        for (int i = 0; i < kCubes; ++i) cubes.push_back({40.f * unit(rng) - 20.f, 2.f + 28.f * unit(rng), 40.f * unit(rng) - 20.f});
    }
};

const Layout& SceneLayout() {
    static const Layout layout;
    return layout;
}

// Our layer: objects with components, stepped one fixed step per frame by the harness.
struct LayerScene {
    engine::testing::Harness h{[] {
        engine::testing::HarnessOptions o;
        o.frameStep = kDt;
        o.fixedDeltaTime = kDt;
        return o;
    }()};
    std::vector<Rigidbody*> cubes;

    LayerScene() {
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
        for (const Vector3& p : SceneLayout().pillars) {
            GameObject* g = GameObject::Create("Pillar");
            g->transform()->SetPosition(p);
            g->AddComponent<BoxCollider>()->SetSize({1, 2, 1});
        }
        for (const Vector3& p : SceneLayout().cubes) {
            GameObject* g = GameObject::Create("Cube");
            g->transform()->SetPosition(p);
            g->AddComponent<BoxCollider>();
            cubes.push_back(g->AddComponent<Rigidbody>());
        }
    }
};

// Bullet alone, with the settings our layer uses.
struct BulletScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape floorShape{btVector3(100, 0.5f, 100)};
    btBoxShape pillarShape{btVector3(0.5f, 1, 0.5f)};
    btBoxShape cubeShape{btVector3(0.5f, 0.5f, 0.5f)};
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    BulletScene() {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        auto addStatic = [&](btCollisionShape* shape, const btVector3& at) {
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(shape);
            o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
            o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            o->setActivationState(ISLAND_SLEEPING);
            o->setFriction(kFriction);
            world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            world.updateSingleAabb(o.get());
            statics.push_back(std::move(o));
        };
        addStatic(&floorShape, btVector3(0, -0.5f, 0));
        for (const Vector3& p : SceneLayout().pillars) addStatic(&pillarShape, btVector3(p.x, p.y, p.z));
        btVector3 inertia;
        cubeShape.calculateLocalInertia(1.f, inertia);
        for (const Vector3& p : SceneLayout().cubes) {
            btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, &cubeShape, inertia);
            info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
            auto b = std::make_unique<btRigidBody>(info);
            b->setSleepingThresholds(0.2f, 0.2f);
            b->setFriction(kFriction);
            b->setDamping(0.f, 0.05f);
            world.addRigidBody(b.get());
            bodies.push_back(std::move(b));
        }
    }
    ~BulletScene() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
        for (auto& o : statics) world.removeCollisionObject(o.get());
    }
};

void StepCounter(benchmark::State& state) {
    state.counters["per_step"] =
        benchmark::Counter(kSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_StepThroughOurLayer(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<LayerScene>();
        state.ResumeTiming();
        scene->h.Step(kSteps);
        state.PauseTiming();
        benchmark::DoNotOptimize(scene->cubes[0]->position());
        scene.reset();
        state.ResumeTiming();
    }
    StepCounter(state);
}
BENCHMARK(BM_StepThroughOurLayer)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_StepBulletAlone(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<BulletScene>();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) scene->world.stepSimulation(kDt, 0, kDt);
        state.PauseTiming();
        benchmark::DoNotOptimize(scene->bodies[0]->getWorldTransform());
        scene.reset();
        state.ResumeTiming();
    }
    StepCounter(state);
}
BENCHMARK(BM_StepBulletAlone)->Unit(benchmark::kMillisecond)->MinTime(2.0);

struct Ray {
    Vector3 origin, direction;
};

std::vector<Ray> Rays() {
    std::mt19937 rng(777);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    std::vector<Ray> rays;
    for (int i = 0; i < kRays; ++i) {
        const float r = 90.f * std::sqrt(unit(rng)), a = 2.f * Mathf::PI * unit(rng), d = 2.f * Mathf::PI * unit(rng);
        // Half along the ground through the pillars, half straight down onto the floor, cubes and pillars.
        if (i % 2 == 0) rays.push_back({{r * std::cos(a), 1.f, r * std::sin(a)}, {std::cos(d), 0, std::sin(d)}});
        else rays.push_back({{r * std::cos(a), 40.f, r * std::sin(a)}, {0, -1, 0}});
    }
    return rays;
}

void BM_1000RaycastsThroughOurLayer(benchmark::State& state) {
    LayerScene scene;
    scene.h.Step(500); // settled
    const std::vector<Ray> rays = Rays();
    int hits = 0;
    for (auto _ : state) {
        for (const Ray& r : rays) {
            RaycastHit hit;
            hits += Physics::Raycast(r.origin, r.direction, hit, 100.f);
        }
    }
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_1000RaycastsThroughOurLayer)->Unit(benchmark::kMicrosecond);

void BM_1000RaycastsBulletAlone(benchmark::State& state) {
    BulletScene scene;
    for (int i = 0; i < 500; ++i) scene.world.stepSimulation(kDt, 0, kDt);
    const std::vector<Ray> rays = Rays();
    int hits = 0;
    for (auto _ : state) {
        for (const Ray& r : rays) {
            const btVector3 from(r.origin.x, r.origin.y, r.origin.z);
            const btVector3 to = from + 100.f * btVector3(r.direction.x, r.direction.y, r.direction.z);
            btCollisionWorld::ClosestRayResultCallback cb(from, to);
            scene.world.rayTest(from, to, cb);
            hits += cb.hasHit();
        }
    }
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_1000RaycastsBulletAlone)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
