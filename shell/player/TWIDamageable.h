#pragma once
#include "engine/core/Math.h"

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace shell {

// Whoever deals a toilet-war blow; only a parameter type for the shell.
class TWIDamageDealer {
public:
    virtual ~TWIDamageDealer() = default;
};

// What takes toilet-war blows.
class TWIDamageable {
public:
    virtual ~TWIDamageable() = default;
    virtual void TakeDamage(float damage, TWIDamageDealer* dealer, bool takeForce) = 0;
    virtual void PlayTakeDamageEffect(TWIDamageDealer* dealer, float damage) = 0;
    virtual engine::Transform* TargetPoint() = 0;
    virtual engine::Collider* GetCollider() = 0;
    virtual float GetAttackOffset() = 0;
    virtual engine::Vector3 GetPointAttack(const engine::Vector3& position) = 0;
    virtual void TakeDamage() = 0;
};

} // namespace shell
