/*
 * Checks which physics colliders the navmesh bake treats as ground or obstacle. ColliderScene lays
 * out one floor with two rows of objects, and the test samples the mesh at their centres at floor
 * height. Objects in the row at z 0 must leave a hole, while those at z 8 must leave the floor
 * whole.
 */
#include "NavFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace navtest {

namespace {
// Returns the object so that callers can add a body or modifier, or change the collider, in the
// same statement.
GameObject* Solid(const char* name, Vector3 at, Vector3 size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
}

// A floor of colliders with one obstacle of each kind on it, and others the bake must not see.
void ColliderScene(Scene) {
    // Centred half its height below zero, so the walkable top is at y 0.
    Solid("Floor", {0, -0.5f, 0}, {30, 1, 30});
    Solid("Crate", {-10, 1, 0}, {3, 2, 3});
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({-5, 0.5f, 0});
    ball->AddComponent<SphereCollider>()->SetRadius(1.f);
    GameObject* post = GameObject::Create("Post");
    post->transform()->SetPosition({0, 1, 0});
    auto* cap = post->AddComponent<CapsuleCollider>();
    cap->SetRadius(0.75f);
    cap->SetHeight(3);
    GameObject* wedge = GameObject::Create("Block");
    wedge->transform()->SetPosition({5, 0, 0});
    // A closed 2 x 2 x 2 block as a mesh.
    std::vector<Vector3> v;
    // The bits of i pick the corner: bit 0 sets x, bit 1 the height and bit 2 z. Corner 5, for
    // example, is (1, 0, 1).
    for (int i = 0; i < 8; ++i)
        v.push_back({(i & 1) ? 1.f : -1.f, (i & 2) ? 2.f : 0.f, (i & 4) ? 1.f : -1.f});
    wedge->AddComponent<MeshCollider>()->SetMesh(v, {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                                     2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3});
    // A kinematic body still counts as an obstacle, unlike the dynamic Barrel below.
    Solid("Lift", {10, 1, 0}, {2, 2, 2})->AddComponent<Rigidbody>()->SetIsKinematic(true);

    Solid("Zone", {-10, 1, 8}, {2, 2, 2})->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Solid("Barrel", {-5, 1, 8}, {2, 2, 2})->AddComponent<Rigidbody>();
    Solid("Ghost", {0, 1, 8}, {2, 2, 2})->GetComponent<BoxCollider>()->SetEnabled(false);
    Solid("Skipped", {5, 1, 8}, {2, 2, 2})->AddComponent<NavMeshModifier>()->ignoreFromBuild = true;

    GameObject::Create("Nav")->AddComponent<NavMeshSurface>();
}
} // namespace

TEST(NavColliders, StaticCollidersShapeTheMeshAndMovingOrTriggerOnesDoNot) {
    engine::testing::Harness h;
    h.SetBuildTable({{0, "Colliders", ColliderScene}});
    h.LoadScene("Colliders");
    struct Case {
        const char* what;
        Vector3 at;
        bool blocked;
    };
    const Case cases[] = {
        {"box", {-10, 0, 0}, true},           {"sphere", {-5, 0, 0}, true},
        {"capsule", {0, 0, 0}, true},         {"mesh", {5, 0, 0}, true},
        {"kinematic body", {10, 0, 0}, true}, {"trigger", {-10, 0, 8}, false},
        {"dynamic body", {-5, 0, 8}, false},  {"disabled", {0, 0, 8}, false},
        {"ignored", {5, 0, 8}, false},
    };
    for (const Case& c : cases) {
        // The narrowest obstacle reaches 0.75 m from its centre and the lowest top is at 1.5, so a
        // 0.3 m search cannot find mesh beside or above one.
        NavMeshHit hit;
        // Within 0.3 of the floor at the obstacle's centre only where nothing stands there.
        const bool free = NavMesh::SamplePosition(c.at, hit, 0.3f, NavMesh::AllAreas);
        EXPECT_EQ(free, !c.blocked) << c.what;
    }
    NavMeshHit top;
    // The crate is 2 m high and centred at y 1, which puts its top at y 2.
    EXPECT_TRUE(
        NavMesh::SamplePosition({-10, 2, 0}, top, 0.3f, NavMesh::AllAreas)); // the crate's top is walkable
}

} // namespace navtest
