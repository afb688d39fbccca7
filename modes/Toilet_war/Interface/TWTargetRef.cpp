/*
 * Finds who can be attacked, from an object, a collider or a sphere around an agent, and turns an
 * agent towards a point. The sphere search resolves its colliders through the collider lookup,
 * which itself relies on the object lookup.
 */
#include "modes/Toilet_war/Interface/TWTargetRef.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

namespace Toilet_war {

TWTargetRef AttackTargetOf(const engine::GameObject* go) {
    if (!go) return {};
    // The first component that implements the interface wins; it is kept beside the interface
    // pointer so the reference can tell when it is gone.
    for (const auto& c : go->components())
        if (auto* target = dynamic_cast<TWIAttackTarget*>(c.get())) return {c.get(), target};
    return {};
}

TWTargetRef AttackTargetOf(const engine::Collider* collider) {
    if (!collider) return {};
    TWTargetRef found = AttackTargetOf(collider->gameObject());
    // Covers a collider on a child object whose target component sits with the rigidbody.
    if (!found && collider->attachedRigidbody())
        found = AttackTargetOf(collider->attachedRigidbody()->gameObject());
    return found;
}

TWTargetRef FindNearestTarget(engine::Transform* self, float range, int layerMask, int maxColliders) {
    std::array<engine::Collider*, 4> found{};
    const std::size_t cap = static_cast<std::size_t>(std::clamp(maxColliders, 0, 4));
    const engine::Vector3 at = self->position();
    const int n = engine::Physics::OverlapSphereNonAlloc(at, range, std::span(found.data(), cap), layerMask);
    TWTargetRef best;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < n; ++i) {
        const engine::Collider* c = found[static_cast<std::size_t>(i)];
        const float d = engine::Distance(at, c->transform()->position());
        // On equal distances the earlier collider stays.
        if (d >= bestDistance) continue;
        TWTargetRef target = AttackTargetOf(c);
        if (!target || target->IsDie() || target->GetTransform()->root() == self->root()) continue;
        best = target;
        bestDistance = d;
    }
    return best;
}

void FaceLevel(engine::Transform* self, const engine::Vector3& at) {
    engine::Vector3 to = at - self->position();
    to.y = 0;
    // A point straight above or below leaves no level direction, so the rotation is kept.
    if (engine::Distance(to, engine::Vec3::zero) > 1e-5f) self->SetRotation(engine::LookRotation(to));
}

} // namespace Toilet_war
