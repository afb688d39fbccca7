/*
 * Takes blows on the boss's behalf: it lowers Hp, redraws the bar, plays the hit effects and sends
 * the state machine to Die at zero. The rest of the damage interface gives simple answers or does
 * nothing, and two of its methods log an error when called.
 */
#include "modes/Toilet_war/BotTw/AIBoss/TWBossToiletDamageable.h"

#include "modes/Toilet_war/BotTw/AIBoss/TWBossBehaviour.h"
#include "modes/Toilet_war/BotTw/AIBoss/TwBossToiletController.h"
#include "modes/Toilet_war/TWHitEffect.h"
#include "modes/Toilet_war/UI/TWHealBarBoss.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Toilet_war {

void TWBossToiletDamageable::TakeDamage(float damage, TWIDamageDealer* /*dealer*/, bool /*takeForce*/) {
    TwBossToiletController* boss = soldier.get();
    // Blows on a dead boss are dropped, so the effects and the change to Die do not repeat.
    if (!boss || boss->Hp <= 0) return;
    // A blow larger than Hp skips the bar, which the Die state hides. One that equals it takes the
    // other branch and draws the bar at 0.
    if (damage > static_cast<float>(boss->Hp)) {
        boss->Hp = 0;
    } else {
        // Fractions are cut off: 1.9 damage takes Hp from 5 to 4, and 0.5 takes nothing though the
        // effects still play. Larger values never reach this cast, as the branch above catches
        // them.
        boss->Hp = std::max(0, boss->Hp - static_cast<int>(std::trunc(damage)));
        if (boss->healthBar) {
            boss->healthBar->gameObject()->SetActive(true);
            boss->healthBar->SetHealBar(static_cast<float>(boss->Hp), static_cast<float>(boss->MaxHp()));
        }
    }
    const engine::Vector3 at = boss->centerPos ? boss->centerPos->position() : boss->transform()->position();
    TWHitEffect::Play(TWHitEffect::Kind::Pow, at);
    TWHitEffect::Play(TWHitEffect::Kind::Hit2, at);
    if (boss->Hp <= 0 && boss->behaviour) boss->behaviour->ChangeState(shell::AiState::Die);
}

void TWBossToiletDamageable::PlayTakeDamageEffect(TWIDamageDealer* /*dealer*/, float /*damage*/) {}

engine::Transform* TWBossToiletDamageable::TargetPoint() {
    return targetPoint.get();
}

engine::Collider* TWBossToiletDamageable::GetCollider() {
    engine::Debug::LogError("TWBossToiletDamageable.GetCollider is not supported");
    return nullptr;
}

float TWBossToiletDamageable::GetAttackOffset() {
    return 0;
}

engine::Vector3 TWBossToiletDamageable::GetPointAttack(const engine::Vector3& position) {
    engine::Debug::LogError("TWBossToiletDamageable.GetPointAttack is not supported");
    return position;
}

void TWBossToiletDamageable::TakeDamage() {}

engine::Vector3 TWBossToiletDamageable::AttackPosition() const {
    // Without an authored point, shots start from this object's own position.
    if (attackPoint) return attackPoint->position();
    return transform()->position();
}

} // namespace Toilet_war
