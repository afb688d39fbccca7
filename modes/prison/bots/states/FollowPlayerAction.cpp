/*
 * Runs the chase on each update: in striking distance it hands over to Attack or Idle, otherwise
 * it renews the destination and tests whether the player's ground can be reached.
 */
#include "modes/prison/bots/states/FollowPlayerAction.h"

#include "modes/prison/bots/Bot.h"
#include "modes/prison/bots/BotBehaviour.h"

#include "shell/datas/BuildConstants.h"
#include "shell/player/Player.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace prison::Fennick_reskin {
void FollowPlayerAction::OnEnter() {
    bot->SetAgentSpeed(bot->speedTarget);
}

void FollowPlayerAction::OnUpdate(float) {
    shell::Fennick_reskin::Player* player = _player.get();
    if (!player) return;
    if (engine::Distance(bot->transform()->position(), player->transform()->position()) <= bot->distanceAtk) {
        // The bot stays in this state without a new destination, ready to strike once the shield
        // ends.
        if (PlayerShielded()) return;
        _enemyBehaviour->ChangeState(player->isCannotMove ? Bot::MonsterState::Idle
                                                          : Bot::MonsterState::Attack);
        return;
    }
    if (bot->target) bot->SetAgentDestination(bot->target->position());
    CheckGround();
}

// Gives up the chase when the ground under the player is off the bot's reach (a ledge, a carrier).
void FollowPlayerAction::CheckGround() {
    // Starting 1 m up and running 5 m, the ray finds ground down to 4 m below the player's
    // position.
    const engine::Vector3 from = _player->transform()->position() + engine::Vector3{0, kGroundRayUp, 0};
    engine::RaycastHit hit;
    // No ground in range is not a reason to give up; the chase goes on.
    if (!engine::Physics::Raycast(from, {0, -1, 0}, hit, kGroundRayLength,
                                  shell::BuildConstants::Layers::DefaultMask))
        return;
    if (!bot->CalculatePath(hit.point, path)) _enemyBehaviour->ChangeState(Bot::MonsterState::Idle);
}

} // namespace prison::Fennick_reskin
