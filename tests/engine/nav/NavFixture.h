#pragma once
#include "engine/nav/Nav.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace navtest {

using namespace engine;

inline GameObject* Box(const char* name, Vector3 center, Vector3 size, int area = 0,
                       Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(center);
    auto* s = go->AddComponent<NavMeshSource>();
    s->size = size;
    s->area = area;
    return go;
}

// Floor A (20 x 20, top at y 0) with a wall across it, a ramp up to a platform (top 1.5), island B beyond a
// 3 m gap (an off-mesh link crosses it) and island C that nothing reaches.
inline void BuildFixture(Scene) {
    Box("FloorA", {0, -0.1f, 0}, {20, 0.2f, 20});
    Box("Wall", {0, 1, 2}, {12, 2, 0.4f});
    Box("Platform", {7, 0.75f, -7}, {4, 1.5f, 4});
    const float angle = std::atan2(1.5f, 4.f);
    GameObject* ramp = Box("Ramp", {3.035f, 0.656f, -7}, {std::hypot(4.f, 1.5f), 0.2f, 3});
    ramp->transform()->SetRotation(AngleAxis(angle * Mathf::Rad2Deg, Vec3::forward));
    Box("IslandB", {16, -0.1f, 0}, {6, 0.2f, 6});
    Box("IslandC", {16, -0.1f, 8}, {6, 0.2f, 4});
    GameObject* gap = GameObject::Create("GapLink");
    auto* link = gap->AddComponent<OffMeshLink>();
    link->startPoint = {9.3f, 0, 0};
    link->endPoint = {13.7f, 0, 0};
    GameObject* surface = GameObject::Create("Nav");
    surface->AddComponent<NavMeshSurface>();
}

inline constexpr Vector3 kIslandB{16, 0, 0};
inline constexpr Vector3 kIslandC{16, 0, 8};
inline constexpr Vector3 kPlatformTop{7, 1.5f, -7};

class NavTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.SetBuildTable({{0, "Fixture", BuildFixture}});
        h.LoadScene("Fixture");
    }

    NavMeshAgent* Agent(Vector3 at, const char* name = "Agent") {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }

    // Steps until pred holds (at most `seconds`); true if it did.
    bool StepUntil(const std::function<bool()>& pred, double seconds = 20) {
        return h.StepUntil(pred, static_cast<int>(seconds * 60));
    }

    engine::testing::Harness h;
};

inline float HorizontalDistance(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

} // namespace navtest
