#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
GameObject* Floor() {
    GameObject* g = GameObject::Create("Floor");
    g->transform()->SetPosition({0, -0.5f, 0});
    g->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    return g;
}
} // namespace

TEST(Body, DroppedBoxComesToRest) {
    engine::testing::Harness h;
    Floor();
    GameObject* box = GameObject::Create("Box");
    box->transform()->SetPosition({0, 3, 0});
    box->AddComponent<BoxCollider>();
    auto* rb = box->AddComponent<Rigidbody>();
    h.StepSeconds(3);
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(rb->velocity().y, 0.f, 0.05f);
}
