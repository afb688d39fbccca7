/*
 * Gives the chef health on top of the common bot. Damage flows from TakeDamage to the bar and, at
 * zero, into Die, which stops the brain, tells listeners and disarms the player. Reset restores
 * the health alone.
 */
#include "modes/prison/bots/Bot_Cheif.h"

#include "modes/prison/bots/BotBehaviour.h"
#include "modes/prison/bots/BotHealth.h"
#include "modes/prison/course/PrisonSave.h"

#include "shell/ai/BotAnimation.h"
#include "shell/game_event/BotDieEvent.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/player/PlayerWeapons.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"

namespace prison::Fennick_reskin {

void Bot_Cheif::FirstFrame() {
    Bot::FirstFrame();
    // Set after the brain has started, so it replaces any target chosen while entering Idle.
    if (shell::Fennick_reskin::Player* player = SharedPlayer()) target = player->transform();
    hpCur = HpMax;
}

void Bot_Cheif::TakeDamage(float damage) {
    // Hits after death are ignored, so TakeDamage runs Die once per life.
    if (hpCur <= 0) return;
    hpCur -= damage;
    // With HpMax 5, a hit of 1 sends 0.8. A hit of 2 at 1 health sends -0.2, which hides the bar.
    // The test avoids dividing by zero.
    if (botHealth) botHealth->ChangeSlide(HpMax > 0 ? hpCur / HpMax : 0.f);
    if (hpCur <= 0) Die();
}

void Bot_Cheif::Die() {
    if (Behaviour) Behaviour->Stop();
    shell::Fennick_reskin::BotDieEvent died;
    framework::EventManager::Instance().Raise(died);
    SetAgentSpeed(0);
    if (botanim) botanim->Die();
    shell::Fennick_reskin::Player* player = SharedPlayer();
    // The chef's own death is complete by here; only disarming needs a player.
    if (!player || !player->playerWeapons) return;
    shell::Fennick_reskin::PlayerWeapons& weapons = *player->playerWeapons;
    weapons.ChangeWeapon(shell::WeaponType::None);
    weapons.ChangeBullet(0, true);
    constexpr auto kBazooka = static_cast<std::size_t>(shell::WeaponType::BazookaFruit);
    // The enum value doubles as the index into the weapon list, which may be shorter or have an
    // empty slot.
    if (kBazooka < weapons.weapon.size() && weapons.weapon[kBazooka])
        weapons.weapon[kBazooka]->SetActive(false);
    if (player->playerAnimator) player->playerAnimator->SetBazoka(shell::WeaponType::None);
}

void Bot_Cheif::Reset() {
    hpCur = HpMax;
    if (botHealth) botHealth->SetInfo();
}

} // namespace prison::Fennick_reskin
