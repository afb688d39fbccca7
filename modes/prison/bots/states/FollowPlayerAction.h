#pragma once
#include "modes/prison/bots/states/BotAction.h"

#include "engine/nav/NavMeshPath.h"

namespace prison::Fennick_reskin {

// Chases the player: strikes in reach unless he is shielded or frozen, and gives up when the ground under
// him cannot be reached.
class FollowPlayerAction : public BotAction {
public:
    using BotAction::BotAction;
    static constexpr float kGroundRayUp = 1;     // m above the player where the ground ray starts
    static constexpr float kGroundRayLength = 5; // m

    void OnEnter() override;
    void OnUpdate(float dt) override;

    engine::NavMeshPath path; // reused by every ground check

private:
    void CheckGround();
};

} // namespace prison::Fennick_reskin
