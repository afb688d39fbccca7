/*
 * Binds the camera man to the shared agent brain by naming its idle, run, attack and dead state
 * classes and passing the controller on as their owner.
 */
#pragma once
#include "modes/Toilet_war/CameraManTw/TwCameraManStates.h"
#include "modes/Toilet_war/State/TWAgentBehaviour.h"

namespace Toilet_war {

class TwCameraManController;

// A camera man's brain, made by TwCameraManController::Init.
class TwCameraManBehavior
    : public TWAgentBehaviour<TwCameraManController, TwCameraManIdleState, TwCameraManRunState,
                              TwCameraManAttackState, TwCameraManDeadState> {
public:
    explicit TwCameraManBehavior(TwCameraManController* owner) : TWAgentBehaviour("TwCameraMan FSM", owner) {}
};

} // namespace Toilet_war
