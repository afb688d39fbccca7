/*
 * Carries out one strike: entering the state freezes the player and schedules a delayed blow,
 * which kills him, returns the brain to Idle and clears the bot's path.
 */
#include "modes/prison/bots/states/AttackAction.h"

#include "modes/prison/bots/Bot.h"
#include "modes/prison/bots/BotBehaviour.h"

#include "shell/ai/BotAnimation.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerStates.h"

#include "engine/tween/Tweens.h"

namespace prison::Fennick_reskin {

void AttackAction::OnEnter() {
    if (bot->botanim) bot->botanim->BotAttack();
    shell::Fennick_reskin::Player* player = _player.get();
    if (!player) return;
    // A shield sends the bot back to the chase before the player is frozen; the return also keeps
    // the blow from being scheduled.
    if (PlayerShielded()) {
        _enemyBehaviour->ChangeState(Bot::MonsterState::Follow);
        return;
    }
    player->isCannotMove = true;
    // Held as Refs because either object may be gone when the delay ends: the callback tests the
    // bot, Blow the player.
    const engine::Ref<Bot> self(bot);
    const engine::Ref<shell::Fennick_reskin::Player> victim(player);
    // Real time: the blow lands while the game is paused, and also when the bot was reset meanwhile.
    engine::Tweens::DelayedCall(kBlowDelay, [self, victim] {
        if (self) Blow(self.get(), victim.get());
    }).SetLink(bot);
}

void AttackAction::Blow(Bot* bot, shell::Fennick_reskin::Player* player) {
    if (player) player->Die(shell::Fennick_reskin::PopupType::Revive);
    if (bot->Behaviour) bot->Behaviour->ChangeState(Bot::MonsterState::Idle);
    if (bot->botanim) bot->botanim->Move();
    bot->ResetAgentPath();
}

} // namespace prison::Fennick_reskin
