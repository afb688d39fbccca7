#pragma once
#include "shell/player/TWIDamageable.h"

#include "engine/core/Behaviour.h"

namespace shell::Fennick_reskin {

class Player;

// The player's receiver of toilet-war blows: they come off playerConfig.hp, and at 0 the death is
// reported with TWDieEvent before the player dies.
class PlayerDamageable : public engine::Behaviour, public TWIDamageable {
public:
    engine::Ref<Player> playerController;

    void Init(Player* player) { playerController = player; }

    void TakeDamage(float damage, TWIDamageDealer* dealer, bool takeForce) override;
    void PlayTakeDamageEffect(TWIDamageDealer* dealer, float damage) override;
    engine::Transform* TargetPoint() override;
    engine::Collider* GetCollider() override;
    float GetAttackOffset() override;
    engine::Vector3 GetPointAttack(const engine::Vector3& position) override;
    void TakeDamage() override;
};

} // namespace shell::Fennick_reskin
