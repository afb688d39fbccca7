#pragma once
// The four states of a camera man; each holds its camera man (which owns the brain that owns the state).
#include "framework/core/FSMAction.h"

#include "engine/core/Object.h"

namespace shell {
class AIBehaviour;
}

namespace Toilet_war {

class ToiletWarController;
class TwCameraManController;

class TwCameraManState : public framework::FSMAction {
public:
    TwCameraManState(framework::FSMState* state, TwCameraManController* man, shell::AIBehaviour* behavior)
        : FSMAction(state), cameraManController(man), behavior(behavior) {}

protected:
    TwCameraManController* cameraManController;
    shell::AIBehaviour* behavior;
};

// Locked, waiting in its zone.
class TwCameraManIdleState : public TwCameraManState {
public:
    using TwCameraManState::TwCameraManState;
    void OnEnter() override;
};

// Follows its spot while the match plays, and turns to fire at the first boss in range.
class TwCameraManRunState : public TwCameraManState {
public:
    using TwCameraManState::TwCameraManState;
    void OnEnter() override;
    void OnUpdate(float dt) override;

private:
    engine::Ref<ToiletWarController> toiletWarController;
};

// Runs the attack routine; the agent finishes its last path.
class TwCameraManAttackState : public TwCameraManState {
public:
    using TwCameraManState::TwCameraManState;
    void OnEnter() override;
    void OnExit() override;
};

// Falls and stays down on its spot.
class TwCameraManDeadState : public TwCameraManState {
public:
    using TwCameraManState::TwCameraManState;
    void OnEnter() override;
};

} // namespace Toilet_war
