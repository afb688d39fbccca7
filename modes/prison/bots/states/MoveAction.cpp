/*
 * Walks the bot to its target, falls back to Idle for a new one on arrival, and otherwise looks
 * for the player on each update.
 */
#include "modes/prison/bots/states/MoveAction.h"

#include "modes/prison/bots/Bot.h"
#include "modes/prison/bots/BotBehaviour.h"

#include "shell/ai/BotAnimation.h"
#include "shell/player/Player.h"

#include "engine/core/Transform.h"

namespace prison::Fennick_reskin {

void MoveAction::OnEnter() {
    bot->SetAgentSpeed(bot->speedMove);
    if (bot->botanim) bot->botanim->State(0);
}

void MoveAction::OnUpdate(float) {
    const engine::Transform* target = bot->target.get();
    // A missing target counts as an arrival, so Idle supplies another.
    if (!target || engine::Distance(bot->transform()->position(), target->position()) < kArrived) {
        _enemyBehaviour->ChangeState(Bot::MonsterState::Idle);
        return;
    }
    bot->SetAgentDestination(target->position());
    LookForPlayer();
}

void MoveAction::LookForPlayer() {
    shell::Fennick_reskin::Player* player = _player.get();
    if (!player || player->isCannotMove) return;
    if (bot->requireTriggerToChase && !bot->shouldChasePlayer) return;
    if (!bot->CalculatePath(player->transform()->position(), path)) return;
    // Set before the change of state, because FollowPlayerAction steers to bot->target and would
    // otherwise keep heading for the patrol point.
    bot->target = player->transform();
    _enemyBehaviour->ChangeState(Bot::MonsterState::Follow);
}

} // namespace prison::Fennick_reskin
