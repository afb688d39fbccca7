/*
 * Hands the bot's actions their common pointers and one test of the player's shield.
 */
#include "modes/prison/bots/states/BotAction.h"

#include "modes/prison/course/PrisonSave.h"

#include "shell/player/BoosterType.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerBooster.h"

namespace prison::Fennick_reskin {

BotAction::BotAction(framework::FSMState* owner, BotBehaviour* behaviour, Bot* owningBot)
    : FSMAction(owner), _enemyBehaviour(behaviour), bot(owningBot), _player(SharedPlayer()) {}

// Without a player or booster component the answer is false, so callers must test for a missing
// player themselves.
bool BotAction::PlayerShielded() const {
    const shell::Fennick_reskin::Player* player = _player.get();
    return player && player->playerBooster &&
           player->playerBooster->BoosterUse(shell::Fennick_reskin::BoosterType::shield);
}

} // namespace prison::Fennick_reskin
