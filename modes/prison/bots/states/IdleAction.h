#pragma once
#include "modes/prison/bots/states/BotAction.h"

namespace prison::Fennick_reskin {

// Picks a patrol point at random and walks there; with no patrol points the bot stands where it is.
class IdleAction : public BotAction {
public:
    using BotAction::BotAction;
    void OnEnter() override;
};

} // namespace prison::Fennick_reskin
