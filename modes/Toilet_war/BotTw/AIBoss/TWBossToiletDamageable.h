/*
 * Declares the component that stands for the boss wherever something deals it damage. Blows reach
 * the boss's health, bar and state machine through the soldier reference, and the controller asks
 * this component where its fireballs start.
 */
#pragma once
#include "modes/Toilet_war/Interface/TWIAttackTarget.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace Toilet_war {

class TwBossToiletController;

// A boss's receiver of blows, on the boss's object.
class TWBossToiletDamageable : public engine::Behaviour, public TWIDamageable {
public:
    // Set by the controller's SetInfo or by Init; while it is null, blows have no effect.
    engine::Ref<TwBossToiletController> soldier;
    engine::Ref<engine::Transform> targetPoint; // authored
    engine::Ref<engine::Transform> attackPoint; // authored: where fireballs start

    void Init(TwBossToiletController* boss) { soldier = boss; }

    void TakeDamage(float damage, TWIDamageDealer* dealer, bool takeForce) override;
    void PlayTakeDamageEffect(TWIDamageDealer* dealer, float damage) override;
    engine::Transform* TargetPoint() override;
    engine::Collider* GetCollider() override;
    float GetAttackOffset() override;
    engine::Vector3 GetPointAttack(const engine::Vector3& position) override;
    void TakeDamage() override;

    engine::Vector3 AttackPosition() const;
};

} // namespace Toilet_war
