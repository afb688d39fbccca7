/*
 * Applies blows to a camera man: lowers Hp, updates and shows the health bar, plays blood at the
 * attack point and asks the brain for Die at 0. Blows on a dead camera man, or before Init, do
 * nothing.
 */
#include "modes/Toilet_war/CameraManTw/CameraManDamageable.h"

#include "modes/Toilet_war/CameraManTw/TwCameraManBehavior.h"
#include "modes/Toilet_war/CameraManTw/TwCameraManController.h"
#include "modes/Toilet_war/TWHitEffect.h"
#include "modes/Toilet_war/UI/TWHealBarBoss.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Toilet_war {

engine::Vector3 CameraManDamageable::AttackPosition() const {
    return attackPoint ? attackPoint->position() : transform()->position();
}

void CameraManDamageable::TakeDamage(float damage, TWIDamageDealer* /*dealer*/, bool /*takeForce*/) {
    TwCameraManController* man = cameraManController.get();
    if (!man || man->Hp <= 0) return;
    // The remainder is cut to a whole number, so a fraction costs a full point: Hp 5 less 0.5 is
    // 4.5 and becomes 4.
    if (damage > static_cast<float>(man->Hp))
        man->Hp = 0;
    else
        man->Hp = static_cast<int>(std::max(0.f, static_cast<float>(man->Hp) - damage));
    if (man->healthBar) {
        man->healthBar->SetHealBar(static_cast<float>(man->Hp), static_cast<float>(man->MaxHp));
        man->healthBar->gameObject()->SetActive(true);
    }
    PlayPoolEffect(shell::EffectType::Blood, AttackPosition(), 2);
    if (man->Hp <= 0 && man->behavior) man->behavior->ChangeState(shell::AiState::Die);
}

} // namespace Toilet_war
