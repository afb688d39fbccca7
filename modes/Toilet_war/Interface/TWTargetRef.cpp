#include "modes/Toilet_war/Interface/TWTargetRef.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Toilet_war {

TWTargetRef AttackTargetOf(const engine::GameObject* go) {
    if (!go) return {};
    for (const auto& c : go->components())
        if (auto* target = dynamic_cast<TWIAttackTarget*>(c.get())) return {c.get(), target};
    return {};
}

TWTargetRef AttackTargetOf(const engine::Collider* collider) {
    if (!collider) return {};
    TWTargetRef found = AttackTargetOf(collider->gameObject());
    if (!found && collider->attachedRigidbody())
        found = AttackTargetOf(collider->attachedRigidbody()->gameObject());
    return found;
}

} // namespace Toilet_war
