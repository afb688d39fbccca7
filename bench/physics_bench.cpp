// Physics: the same scene stepped through our layer (scene objects with Rigidbody and BoxCollider,
// stepped by the engine's fixed step) and through Bullet directly, plus ray casts against it.
//
// Scene: a 200 x 1 x 200 m static floor, 500 static 1 x 2 x 1 m pillars at random spots within 90 m of
// the centre, 200 dynamic 1 m cubes of mass 1 dropped from 2 to 30 m over a 40 m square; 3,000 steps
// at 50 Hz: the cubes fall and tumble for about the first 300 steps, then rest. Bullet alone is set up as
// our layer sets it up (static objects as plain collision objects, static bounds not refreshed every step,
// the same sleep thresholds, friction and angular damping), so the ratio is our layer's cost.
//
// Our layer steps Bullet through a world of its own that leaves sleeping bodies out of the unconstrained
// motion; Bullet alone runs on Bullet's stock world. A third side, Bullet alone on our layer's world,
// shows what the layer itself adds on top of that world.
//
// The sides run in interleaved rounds (the machine is shared: a slow spell then hits them all) and each
// phase reports the median wall time per step of each side and the ratios.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <random>
#include <vector>

using namespace engine;

namespace {

constexpr int kSteps = 3000;
constexpr int kMovingSteps = 300; // the cubes are still falling or tumbling
constexpr float kDt = 0.02f;
constexpr int kPillars = 500;
constexpr int kCubes = 200;
constexpr int kRays = 1000;
// Our colliders default to friction 0.6 (combined as a geometric mean); Bullet alone gets the same.
const float kFriction = std::sqrt(0.6f);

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
template <class DynamicsWorld> struct BasicBulletScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape floorShape{btVector3(100, 0.5f, 100)};
    btBoxShape pillarShape{btVector3(0.5f, 1, 0.5f)};
    btBoxShape cubeShape{btVector3(0.5f, 0.5f, 0.5f)};
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    // poses: where the cubes start (default: the drop spots).
    explicit BasicBulletScene(const std::vector<btTransform>* poses = nullptr) {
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
        for (std::size_t i = 0; i < SceneLayout().cubes.size(); ++i) {
            const Vector3& p = SceneLayout().cubes[i];
            btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, &cubeShape, inertia);
            info.m_startWorldTransform =
                poses ? (*poses)[i] : btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
            auto b = std::make_unique<btRigidBody>(info);
            b->setSleepingThresholds(0.2f, 0.2f);
            b->setFriction(kFriction);
            b->setDamping(0.f, 0.05f);
            world.addRigidBody(b.get());
            bodies.push_back(std::move(b));
        }
    }
    ~BasicBulletScene() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
        for (auto& o : statics) world.removeCollisionObject(o.get());
    }
};

using BulletScene = BasicBulletScene<btDiscreteDynamicsWorld>;
using SameWorldScene = BasicBulletScene<physics_detail::DynamicsWorld>;

double Seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Wall seconds per step of each phase of one whole run.
struct PhaseTimes {
    double moving = 0, resting = 0, whole = 0;
};

template <class Scene, class StepFn> PhaseTimes TimeRun(StepFn&& step) {
    auto scene = std::make_unique<Scene>();
    const auto t0 = std::chrono::steady_clock::now();
    step(*scene, kMovingSteps);
    const auto t1 = std::chrono::steady_clock::now();
    step(*scene, kSteps - kMovingSteps);
    const auto t2 = std::chrono::steady_clock::now();
    return {Seconds(t0, t1) / kMovingSteps, Seconds(t1, t2) / (kSteps - kMovingSteps),
            Seconds(t0, t2) / kSteps};
}

PhaseTimes RunLayer() {
    return TimeRun<LayerScene>([](LayerScene& s, int n) {
        s.h.Step(n);
        benchmark::DoNotOptimize(s.cubes[0]->position());
    });
}

template <class Scene> PhaseTimes RunBulletAlone() {
    return TimeRun<Scene>([](Scene& s, int n) {
        for (int i = 0; i < n; ++i)
            s.world.stepSimulation(kDt, 0, kDt);
        benchmark::DoNotOptimize(s.bodies[0]->getWorldTransform());
    });
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// The whole workload through each side in interleaved rounds (range(0) rounds; each round starts with
// another side). Counters: median microseconds per step of each side in each phase, our layer's ratio to
// Bullet alone and to Bullet alone on our layer's world.
void BM_StepPhasesAgainstBulletAlone(benchmark::State& state) {
    const int rounds = static_cast<int>(state.range(0));
    std::vector<PhaseTimes> times[3]; // our layer, Bullet alone, Bullet alone on our layer's world
    for (auto _ : state) {
        for (int r = 0; r < rounds; ++r) {
            for (int k = 0; k < 3; ++k) {
                const int side = (r + k) % 3;
                times[side].push_back(side == 0   ? RunLayer()
                                      : side == 1 ? RunBulletAlone<BulletScene>()
                                                  : RunBulletAlone<SameWorldScene>());
            }
        }
    }
    auto report = [&](const std::string& phase, double PhaseTimes::*field) {
        double median[3];
        for (int side = 0; side < 3; ++side) {
            std::vector<double> v;
            for (const PhaseTimes& t : times[side])
                v.push_back(t.*field);
            median[side] = Median(v);
        }
        state.counters[phase + "_layer_us"] = median[0] * 1e6;
        state.counters[phase + "_bullet_us"] = median[1] * 1e6;
        state.counters[phase + "_ratio"] = median[0] / median[1];
        state.counters[phase + "_sameworld_us"] = median[2] * 1e6;
        state.counters[phase + "_sameworld_ratio"] = median[0] / median[2];
    };
    report("1moving", &PhaseTimes::moving);
    report("2resting", &PhaseTimes::resting);
    report("3whole", &PhaseTimes::whole);
}
BENCHMARK(BM_StepPhasesAgainstBulletAlone)
    ->Arg(9)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One step of the settled scene, each side on its own: the resting cost in isolation (for profiling).
void BM_RestingStepThroughOurLayer(benchmark::State& state) {
    LayerScene scene;
    scene.h.Step(kSteps);
    for (auto _ : state)
        scene.h.Step(1);
}
BENCHMARK(BM_RestingStepThroughOurLayer)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RestingStepBulletAlone(benchmark::State& state) {
    BulletScene scene;
    for (int i = 0; i < kSteps; ++i)
        scene.world.stepSimulation(kDt, 0, kDt);
    for (auto _ : state)
        scene.world.stepSimulation(kDt, 0, kDt);
}
BENCHMARK(BM_RestingStepBulletAlone)->Unit(benchmark::kMicrosecond)->UseRealTime();

struct Ray {
    Vector3 origin, direction;
};

constexpr float kRayLength = 100.f;

// A box of the settled scene: world pose and half extents.
struct Box {
    btTransform pose;
    btVector3 half;
};

std::vector<Box> SettledBoxes(const std::vector<btTransform>& cubePoses) {
    std::vector<Box> boxes{
        {btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)), btVector3(100, 0.5f, 100)}};
    for (const Vector3& p : SceneLayout().pillars)
        boxes.push_back(
            {btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)), btVector3(0.5f, 1, 0.5f)});
    for (const btTransform& t : cubePoses)
        boxes.push_back({t, btVector3(0.5f, 0.5f, 0.5f)});
    return boxes;
}

// Whether the segment enters the box grown by `pad` on every side (pad < 0 shrinks it).
bool SegmentMeetsBox(const Box& box, const btVector3& from, const btVector3& dir, float length, float pad) {
    const btVector3 o = box.pose.invXform(from);
    const btVector3 d = box.pose.getBasis().transpose() * dir;
    float t0 = 0.f, t1 = length;
    for (int a = 0; a < 3; ++a) {
        const float h = box.half[a] + pad;
        if (std::abs(d[a]) < 1e-9f) {
            if (std::abs(o[a]) > h) return false;
            continue;
        }
        float p = (-h - o[a]) / d[a], q = (h - o[a]) / d[a];
        if (p > q) std::swap(p, q);
        t0 = std::max(t0, p);
        t1 = std::min(t1, q);
    }
    return t0 <= t1;
}

// A ray grazes a box when it passes near one of its edges (meets the box grown by a margin but not the
// box shrunk by it) or starts near or inside it. Bullet's convex ray test is only good to about a
// centimetre there, and a ray starting inside a collider does not hit it through our layer but does
// through Bullet: such rays would make the two sides disagree.
bool Grazes(const std::vector<Box>& boxes, const Ray& ray) {
    constexpr float kClear = 0.03f;
    const btVector3 from(ray.origin.x, ray.origin.y, ray.origin.z);
    const btVector3 dir(ray.direction.x, ray.direction.y, ray.direction.z);
    for (const Box& b : boxes) {
        if (!SegmentMeetsBox(b, from, dir, kRayLength, kClear)) continue;
        if (SegmentMeetsBox(b, from, dir, 0.f, kClear) || !SegmentMeetsBox(b, from, dir, kRayLength, -kClear))
            return true;
    }
    return false;
}

// Half along the ground through the pillars and the cubes' sides, half straight down onto the floor,
// cubes and pillars; none grazing anything in the settled scene.
std::vector<Ray> Rays(const std::vector<btTransform>& cubePoses) {
    const std::vector<Box> boxes = SettledBoxes(cubePoses);
    std::mt19937 rng(777);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    std::vector<Ray> rays;
    while (static_cast<int>(rays.size()) < kRays) {
        const float r = 90.f * std::sqrt(unit(rng)), a = 2.f * Mathf::PI * unit(rng), d = 2.f * Mathf::PI * unit(rng);
        const Ray ray = rays.size() % 2 == 0
                            ? Ray{{r * std::cos(a), 0.5f, r * std::sin(a)}, {std::cos(d), 0, std::sin(d)}}
                            : Ray{{r * std::cos(a), 40.f, r * std::sin(a)}, {0, -1, 0}};
        if (!Grazes(boxes, ray)) rays.push_back(ray);
    }
    return rays;
}

// Distance to the closest hit of each ray, -1 for a miss.
void LayerHits(const std::vector<Ray>& rays, std::vector<float>& out) {
    out.clear();
    for (const Ray& r : rays) {
        RaycastHit hit;
        out.push_back(Physics::Raycast(r.origin, r.direction, hit, kRayLength) ? hit.distance : -1.f);
    }
}

void BulletHits(btCollisionWorld& world, const std::vector<Ray>& rays, std::vector<float>& out) {
    out.clear();
    for (const Ray& r : rays) {
        const btVector3 from(r.origin.x, r.origin.y, r.origin.z);
        const btVector3 to = from + kRayLength * btVector3(r.direction.x, r.direction.y, r.direction.z);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        // The default (sub-simplex) test reports hits up to decimetres beside a box on a 100 m ray.
        cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        world.rayTest(from, to, cb);
        out.push_back(cb.hasHit() ? cb.m_closestHitFraction * kRayLength : -1.f);
    }
}

// 1,000 rays against the settled scene, both sides in interleaved rounds. Bullet alone gets the cubes
// where our layer's run left them (the two runs part ways within the first steps: the order of pairs
// differs), so both face the same geometry and must find the same hits before their times are compared.
void BM_1000RaycastsAgainstBulletAlone(benchmark::State& state) {
    LayerScene ours;
    ours.h.Step(500);
    std::vector<btTransform> poses;
    for (const Rigidbody* rb : ours.cubes) {
        const Vector3 p = rb->position();
        const Quaternion q = rb->rotation();
        poses.emplace_back(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z));
    }
    BulletScene alone(&poses);
    const std::vector<Ray> rays = Rays(poses);
    std::vector<float> a, b;
    LayerHits(rays, a);
    BulletHits(alone.world, rays, b);
    int differ = 0, hits = 0;
    for (std::size_t i = 0; i < rays.size(); ++i) {
        hits += a[i] >= 0;
        // Bullet's convex ray test is good to a few centimetres (its box margin) on a long ray.
        if ((a[i] < 0) != (b[i] < 0) || std::abs(a[i] - b[i]) > 0.05f) ++differ;
    }
    if (differ) {
        state.SkipWithError(
            (std::to_string(differ) + " of 1000 rays find other hits through Bullet alone").c_str());
        return;
    }
    std::vector<double> layerTimes, aloneTimes;
    for (auto _ : state) {
        const bool layerFirst = layerTimes.size() % 2 == 0;
        for (int side = 0; side < 2; ++side) {
            const auto t0 = std::chrono::steady_clock::now();
            if ((side == 0) == layerFirst) {
                LayerHits(rays, a);
                layerTimes.push_back(Seconds(t0, std::chrono::steady_clock::now()));
            } else {
                BulletHits(alone.world, rays, b);
                aloneTimes.push_back(Seconds(t0, std::chrono::steady_clock::now()));
            }
        }
        benchmark::DoNotOptimize(a.data());
        benchmark::DoNotOptimize(b.data());
    }
    state.counters["hits"] = hits;
    state.counters["layer_us"] = Median(layerTimes) * 1e6;
    state.counters["bullet_us"] = Median(aloneTimes) * 1e6;
    state.counters["ratio"] = Median(layerTimes) / Median(aloneTimes);
}
BENCHMARK(BM_1000RaycastsAgainstBulletAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
