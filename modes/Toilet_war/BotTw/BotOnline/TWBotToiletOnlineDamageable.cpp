/*
 * Turns a blow into lost Hp, a refreshed health bar and two hit effects, and sends the brain to
 * Die when Hp reaches 0.
 */
#include "modes/Toilet_war/BotTw/BotOnline/TWBotToiletOnlineDamageable.h"

#include "modes/Toilet_war/BotTw/BotOnline/TWBotOnlineController.h"
#include "modes/Toilet_war/BotTw/BotOnline/TWBotToiletOnlineBehavior.h"
#include "modes/Toilet_war/TWHitEffect.h"
#include "modes/Toilet_war/UI/TWHealBarBoss.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Toilet_war {

void TWBotToiletOnlineDamageable::TakeDamage(float damage, TWIDamageDealer* /*dealer*/, bool /*takeForce*/) {
    TWBotOnlineController* bot = botOnlineController.get();
    // A dead bot ignores further blows, so Die is not asked for twice.
    if (!bot || bot->Hp <= 0) return;
    if (damage > static_cast<float>(bot->Hp)) {
        bot->Hp = 0;
    } else {
        // Fractions are dropped from the damage: at Hp 3 a blow of 2.7 takes 2 and leaves 1, and a
        // blow of 0.5 takes nothing. Damage equal to Hp also lands here and gives 0.
        bot->Hp = std::max(0, bot->Hp - static_cast<int>(std::trunc(damage)));
        if (bot->healthBar) {
            bot->healthBar->gameObject()->SetActive(true);
            bot->healthBar->SetHealBar(static_cast<float>(bot->Hp), static_cast<float>(bot->MaxHp));
        }
    }
    const engine::Vector3 at = bot->transform()->position();
    TWHitEffect::Play(TWHitEffect::Kind::Hit3, at, TWHitEffect::kShortLife);
    TWHitEffect::Play(TWHitEffect::Kind::Pow, at, TWHitEffect::kShortLife);
    if (bot->Hp <= 0 && bot->behaviour) bot->behaviour->ChangeState(shell::AiState::Die);
}

} // namespace Toilet_war
