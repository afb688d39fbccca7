#pragma once
#include "modes/prison/bots/states/BotAction.h"

#include "engine/nav/NavMeshPath.h"

namespace prison::Fennick_reskin {

// Patrols towards the target and follows the player as soon as a complete path reaches him.
class MoveAction : public BotAction {
public:
    using BotAction::BotAction;
    static constexpr float kArrived = 3; // m from the target: pick another

    void OnEnter() override;
    void OnUpdate(float dt) override;

    engine::NavMeshPath path; // reused by every look for the player

private:
    void LookForPlayer();
};

} // namespace prison::Fennick_reskin
