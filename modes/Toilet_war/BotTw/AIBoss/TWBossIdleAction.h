#pragma once
#include "framework/core/FSMAction.h"

#include "engine/core/Object.h"

namespace shell {
class AIBehaviour;
}

namespace Toilet_war {

class ToiletWarController;
class TwBossToiletController;

// A boss waits: until the match plays, then for a target or at most 2 s.
class TWBossIdleAction : public framework::FSMAction {
public:
    static constexpr int TimeIdle = 2; // seconds

    TWBossIdleAction(framework::FSMState* state, TwBossToiletController* boss, shell::AIBehaviour* behaviour)
        : FSMAction(state), boss(boss), behaviour(behaviour) {}

    void OnEnter() override;
    void OnUpdate(float dt) override;

private:
    TwBossToiletController* boss;
    shell::AIBehaviour* behaviour;
    engine::Ref<ToiletWarController> controller;
    float realTimeIdle = 0;
};

} // namespace Toilet_war
