#pragma once
#include "shell/ai/AIBehaviour.h"

#include "framework/core/FSMAction.h"

#include <optional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

namespace chase {

class HideObject;
class TTBotController;

// The state's name as the log writes it.
const char* AiStateName(shell::AiState state);

// The brain of a chase bot ("Tung FSM"): Idle, Move, Die, Jump and Hide; Attack has no state.
class TTBotBehavior : public shell::AIBehaviour {
public:
    using AiState = shell::AiState;
    explicit TTBotBehavior(TTBotController* controller);

    void ChangeState(AiState newState) override;
    void StartCalculating() override;
    void Update(float dt) override { AIBehaviour::Update(dt); }

    framework::FSMState* idleState = nullptr;
    framework::FSMState* moveState = nullptr;
    framework::FSMState* dieState = nullptr;
    framework::FSMState* jumpState = nullptr;
    framework::FSMState* HideState = nullptr;
    AiState CurrentState = AiState::Idle;
    TTBotController* botController; // the owner, which outlives its behaviour
    // Set by the hide exit when the bot could not be put back on the mesh: the change in progress ends in
    // Idle once the requested state has been entered.
    bool fallBackToIdle = false;

private:
    engine::IEnumerator DelayedMoveTransition(float delay);
    int changeDepth_ = 0;
};

class TTBotAction : public framework::FSMAction {
public:
    TTBotAction(framework::FSMState* owner, TTBotController* controller, TTBotBehavior* behaviour)
        : FSMAction(owner), botController(controller), botBehavior(behaviour) {}

protected:
    TTBotController* botController;
    TTBotBehavior* botBehavior;
};

class TTBotIdleState : public TTBotAction {
public:
    using TTBotAction::TTBotAction;
    float idleDuration = 2;
    float idleTimer = 0;
    void OnEnter() override;
    void OnUpdate(float dt) override;
};

class TTBotMovestate : public TTBotAction {
public:
    TTBotMovestate(framework::FSMState* owner, TTBotController* controller, TTBotBehavior* behaviour);
    std::vector<engine::Ref<engine::Transform>> route;
    int currentWaypointIndex = 0;
    float hideCheckInterval = 2, nextHideCheckTime = 0;
    float pushCheckInterval = 2, nextPushCheckTime = 0;
    float hideCooldown = 0; // game time before which no hide check runs
    float jumpCheckInterval = 5, nextJumpCheckTime = 0;
    float jumpChance = 0.3f;
    bool hasCompletedRoute = false;

    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;
    void SetRoute(const std::vector<engine::Ref<engine::Transform>>* newRoute);

private:
    void CheckForHiding();
    void CheckForPushing();
    void CheckForJumping();
};

class TTBotJumpState : public TTBotAction {
public:
    using TTBotAction::TTBotAction;
    float jumpDuration = 1;
    float jumpTimer = 0;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;
};

class TTBotHideState : public TTBotAction {
public:
    using TTBotAction::TTBotAction;
    float hideDuration = 0;
    float hideStartTime = 0;
    engine::Ref<HideObject> currentHideObject;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;
};

class TTBotDieState : public TTBotAction {
public:
    using TTBotAction::TTBotAction;
    void OnEnter() override;
    void OnExit() override;
};

} // namespace chase
