#pragma once
#include "modes/Toilet_war/Interface/TWIAttackTarget.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace Toilet_war {

// A target kept across frames: the interface through the component that implements it, null once that
// component is gone.
class TWTargetRef {
public:
    TWTargetRef() = default;
    TWTargetRef(engine::Component* holder, TWIAttackTarget* target) : holder_(holder), target_(target) {}

    TWIAttackTarget* get() const { return holder_ ? target_ : nullptr; }
    TWIAttackTarget* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        holder_ = engine::Ref<engine::Component>();
        target_ = nullptr;
    }

private:
    engine::Ref<engine::Component> holder_;
    TWIAttackTarget* target_ = nullptr;
};

// The target carried by an object, or by the body a collider belongs to; empty when there is none.
TWTargetRef AttackTargetOf(const engine::GameObject* go);
TWTargetRef AttackTargetOf(const engine::Collider* collider);

// The agents' target search: of the first `maxColliders` (at most 4) colliders a sphere of `range` around
// `self` meets on `layerMask`, in the order found, the strictly nearest (to the collider's transform) that
// carries a living target outside `self`'s own object tree.
TWTargetRef FindNearestTarget(engine::Transform* self, float range, int layerMask, int maxColliders);

// Turns `self` at once to look at `at`, level.
void FaceLevel(engine::Transform* self, const engine::Vector3& at);

} // namespace Toilet_war
