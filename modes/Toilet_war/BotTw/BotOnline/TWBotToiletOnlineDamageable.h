/*
 * Gives an online bot the damage interface through which attackers reach it; only the
 * three-argument TakeDamage does any work, on the bot that Init has set.
 */
#pragma once
#include "modes/Toilet_war/Interface/TWIAttackTarget.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace Toilet_war {

class TWBotOnlineController;

// An online bot's receiver of blows, on the bot's object.
class TWBotToiletOnlineDamageable : public engine::Behaviour, public TWIDamageable {
public:
    engine::Ref<TWBotOnlineController> botOnlineController;

    void Init(TWBotOnlineController* bot) { botOnlineController = bot; }

    void TakeDamage(float damage, TWIDamageDealer* dealer, bool takeForce) override;
    void PlayTakeDamageEffect(TWIDamageDealer*, float) override {}
    engine::Transform* TargetPoint() override { return nullptr; }
    engine::Collider* GetCollider() override { return nullptr; }
    float GetAttackOffset() override { return 0; }
    // Attackers get their own position back, since the bot offers no special point, collider or
    // offset to aim at.
    engine::Vector3 GetPointAttack(const engine::Vector3& position) override { return position; }
    void TakeDamage() override {}
};

} // namespace Toilet_war
