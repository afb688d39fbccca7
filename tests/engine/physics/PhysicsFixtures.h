/*
 * Builds the small worlds that the physics tests share and records their contact messages. The
 * helpers build on each other: a floor or a trigger is a static box with one thing changed, and a
 * dynamic box is a static one with a Rigidbody added last. They create objects in the current
 * world, so a Harness must exist first. ContactLog stores messages as text, which the tests
 * compare afterwards.
 */
#pragma once
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <string>
#include <vector>

namespace physics_test {

using namespace engine;

inline GameObject* StaticBox(const std::string& name, const Vector3& pos, const Vector3& size, int layer = 0) {
    GameObject* g = GameObject::Create(name);
    g->layer = layer;
    g->transform()->SetPosition(pos);
    g->AddComponent<BoxCollider>()->SetSize(size);
    return g;
}

// Centred at -0.5 with a thickness of 1, so the top is at y = 0 and a unit box rests on it with
// its centre at 0.5.
inline GameObject* Floor(float size = 40.f) { return StaticBox("Floor", {0, -0.5f, 0}, {size, 1, size}); }

inline GameObject* Trigger(const std::string& name, const Vector3& pos, const Vector3& size, int layer = 0) {
    GameObject* g = StaticBox(name, pos, size, layer);
    g->GetComponent<BoxCollider>()->SetIsTrigger(true);
    return g;
}

inline Rigidbody* DynamicBox(const std::string& name, const Vector3& pos, const Vector3& size = {1, 1, 1}) {
    GameObject* g = StaticBox(name, pos, size);
    // The collider is already there when the body is added.
    return g->AddComponent<Rigidbody>();
}

inline Rigidbody* DynamicSphere(const std::string& name, const Vector3& pos, float radius = 0.5f) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(pos);
    g->AddComponent<SphereCollider>()->SetRadius(radius);
    return g->AddComponent<Rigidbody>();
}

// Records every contact message as "<Kind> <other object>".
struct ContactLog : Behaviour {
    // Holds copies of the names, so entries stay readable after the other object is destroyed.
    std::vector<std::string> events;
    int lastContactCount = 0;
    Vector3 lastNormal{0, 0, 0};
    Vector3 enterRelativeVelocity{0, 0, 0}; // of the latest collision enter

    void OnTriggerEnter(Collider* c) override { events.push_back("TriggerEnter " + c->gameObject()->name); }
    void OnTriggerStay(Collider* c) override { events.push_back("TriggerStay " + c->gameObject()->name); }
    void OnTriggerExit(Collider* c) override { events.push_back("TriggerExit " + c->gameObject()->name); }
    void OnCollisionEnter(const Collision& c) override {
        events.push_back("CollisionEnter " + c.gameObject()->name);
        lastContactCount = c.contactCount();
        enterRelativeVelocity = c.relativeVelocity;
        // Without contact points the normal of an earlier collision is kept.
        if (c.contactCount() > 0) lastNormal = c.GetContact(0).normal;
    }
    void OnCollisionStay(const Collision& c) override { events.push_back("CollisionStay " + c.gameObject()->name); }
    void OnCollisionExit(const Collision& c) override { events.push_back("CollisionExit " + c.gameObject()->name); }

    // The events with runs of one kind folded into one.
    std::vector<std::string> Folded() const {
        // Enter, Stay, Stay, Exit becomes Enter, Stay, Exit. Only neighbours are compared, so a
        // second Enter after an Exit is kept.
        std::vector<std::string> out;
        for (const auto& e : events)
            if (out.empty() || out.back() != e) out.push_back(e);
        return out;
    }
    int Count(const std::string& e) const {
        int n = 0;
        // Each match adds 1, and the whole string must be equal, including the object's name.
        for (const auto& x : events) n += x == e;
        return n;
    }
};

} // namespace physics_test
