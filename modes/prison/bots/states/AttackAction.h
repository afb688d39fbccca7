#pragma once
#include "modes/prison/bots/states/BotAction.h"

namespace prison::Fennick_reskin {

// The blow: the player frozen at once and killed 0.6 s of real time later, whatever the bot does meanwhile.
class AttackAction : public BotAction {
public:
    using BotAction::BotAction;
    static constexpr float kBlowDelay = 0.6f; // s of real time

    void OnEnter() override;

private:
    static void Blow(Bot* bot, shell::Fennick_reskin::Player* player);
};

} // namespace prison::Fennick_reskin
