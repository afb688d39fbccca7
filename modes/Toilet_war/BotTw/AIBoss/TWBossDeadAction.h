#pragma once
#include "framework/core/FSMAction.h"

namespace shell {
class AIBehaviour;
}

namespace Toilet_war {

class TwBossToiletController;

// A boss falls: it stops, loses its collider and bar, and reports its death half a second later.
class TWBossDeadAction : public framework::FSMAction {
public:
    TWBossDeadAction(framework::FSMState* state, TwBossToiletController* boss, shell::AIBehaviour*)
        : FSMAction(state), boss(boss) {}

    void OnEnter() override;

private:
    TwBossToiletController* boss;
};

} // namespace Toilet_war
