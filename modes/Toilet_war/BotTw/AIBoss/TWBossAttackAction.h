#pragma once
#include "framework/core/FSMAction.h"

#include "engine/tween/Tween.h"

namespace shell {
class AIBehaviour;
class TWIAttackTarget;
} // namespace shell

namespace Toilet_war {

class TwBossToiletController;

// A boss strikes whichever target its search returns, a blow and then a cooldown at a time, until none
// is left.
class TWBossAttackAction : public framework::FSMAction {
public:
    TWBossAttackAction(framework::FSMState* state, TwBossToiletController* boss,
                       shell::AIBehaviour* behaviour)
        : FSMAction(state), boss(boss), behaviour(behaviour) {}

    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;

    float delayAtk = 3; // seconds of cooldown after a blow
    bool isAttack = false;

private:
    void ToiletAttack(shell::TWIAttackTarget* target);
    TwBossToiletController* boss;
    shell::AIBehaviour* behaviour;
    engine::Tween cooldown_;
};

} // namespace Toilet_war
