/*
 * Applies toilet-war damage to the player's hp and triggers the death when none is left. A blow
 * passes two gates, the player being alive and PlayerHealth::isTrigger being armed, before it
 * reaches playerConfig.hp. That is the same hp the lava drain and the boosters use, so it is
 * changed in place and PlayerHealth redraws the bar from it.
 */
#include "shell/player/PlayerDamageable.h"

#include "shell/player/Player.h"
#include "shell/player/PlayerHealth.h"
#include "shell/player/TWDieEvent.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace shell::Fennick_reskin {
namespace {

void NotImplemented(const char* slot) {
    engine::Debug::LogError("PlayerDamageable.{0} is not implemented", slot);
}

} // namespace

void PlayerDamageable::TakeDamage(float damage, TWIDamageDealer* /*dealer*/, bool /*takeForce*/) {
    Player* player = playerController.get();
    if (!player || player->isDie) return;
    // A shielded or just-revived player is not hurt.
    if (!player->playerHealth || !player->playerHealth->isTrigger) return;
    // A reference, so the writes below land in the player's own config.
    float& hp = player->playerConfig.hp;
    // The comparison uses the full damage while the subtraction drops its fraction. From 10 hp a
    // blow of 3.7 leaves 7 and one of 0.9 takes nothing, but at 3 hp a blow of 3.5 exceeds the hp
    // and brings it straight to 0.
    if (damage > hp) {
        hp = 0;
    } else {
        hp = std::max(hp - std::trunc(damage), 0.f);
        player->playerHealth->SetHeathBar(hp);
    }
    // The pool's "pow" and "hit" effects come with the toilet war's effects.
    if (hp <= 0) {
        // Raised ahead of Die, so listeners handle the report before the player's own death
        // handling runs.
        TWDieEvent e(player->gameObject(), ToiletCharacterType::Player);
        framework::EventManager::Instance().Raise(e);
        player->Die();
    }
}

void PlayerDamageable::PlayTakeDamageEffect(TWIDamageDealer* /*dealer*/, float /*damage*/) {
    NotImplemented("PlayTakeDamageEffect");
}

engine::Transform* PlayerDamageable::TargetPoint() {
    NotImplemented("TargetPoint");
    return nullptr;
}

engine::Collider* PlayerDamageable::GetCollider() {
    NotImplemented("GetCollider");
    return nullptr;
}

float PlayerDamageable::GetAttackOffset() {
    NotImplemented("GetAttackOffset");
    return 0;
}

engine::Vector3 PlayerDamageable::GetPointAttack(const engine::Vector3& position) {
    NotImplemented("GetPointAttack");
    return position;
}

void PlayerDamageable::TakeDamage() {
    NotImplemented("TakeDamage");
}

} // namespace shell::Fennick_reskin
