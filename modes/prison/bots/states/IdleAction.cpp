/*
 * Turns idling into a choice of the next patrol point and moves on to Move within the same call.
 */
#include "modes/prison/bots/states/IdleAction.h"

#include "modes/prison/bots/Bot.h"
#include "modes/prison/bots/BotBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace prison::Fennick_reskin {

void IdleAction::OnEnter() {
    if (bot->posMove.empty()) {
        engine::Debug::LogWarning("Bot {0} has no patrol points; it idles where it stands",
                                  bot->gameObject()->name);
        return;
    }
    // The upper bound must be exclusive: with 3 points, i is 0, 1 or 2.
    const int i = engine::Random::Range(0, static_cast<int>(bot->posMove.size()));
    bot->target = bot->posMove[static_cast<std::size_t>(i)];
    _enemyBehaviour->ChangeState(Bot::MonsterState::Move);
}

} // namespace prison::Fennick_reskin
