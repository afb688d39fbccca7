#pragma once
#include "modes/skarrow/bots/states/SkarrowEnemyState.h"

#include "engine/routine/Routine.h"

namespace skarrow {

// Running: back to idle when the agent stops, to the jump on an off-mesh link, to the climb on a
// ladder. The jump fields are kept for the runner's data; nothing reads them.
class SkarrowEnemyRunState : public SkarrowEnemyState {
public:
    using SkarrowEnemyState::SkarrowEnemyState;
    bool isJumping = false;
    engine::Coroutine jumpRoutine;
    float timeJump = 5;
    void Enter() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Exit() override;
};

} // namespace skarrow
