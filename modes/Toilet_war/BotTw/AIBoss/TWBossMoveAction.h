#pragma once
#include "framework/core/FSMAction.h"

#include "engine/core/Math.h"

namespace shell {
class AIBehaviour;
}

namespace Toilet_war {

class TwBossToiletController;

// A boss walks to its target, or to a random anchor when it has none.
class TWBossMoveAction : public framework::FSMAction {
public:
    TWBossMoveAction(framework::FSMState* state, TwBossToiletController* boss, shell::AIBehaviour* behaviour)
        : FSMAction(state), boss(boss), behaviour(behaviour) {}

    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;

private:
    TwBossToiletController* boss;
    shell::AIBehaviour* behaviour;
    engine::Vector3 randomPos{};
};

} // namespace Toilet_war
