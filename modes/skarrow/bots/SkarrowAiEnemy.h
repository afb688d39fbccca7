#pragma once
#include "modes/skarrow/SkarrowStage.h"
#include "modes/skarrow/bots/states/SkarrowEnemyStateMachine.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <vector>

namespace engine {
class NavMeshAgent;
class OffMeshLink;
class Rigidbody;
class Text;
} // namespace engine

namespace shell::Fennick_reskin {
class PlayerAnimator;
}

namespace skarrow {

enum class StateMoveAI : int { MovePath = 0, MoveRandom = 1 };
// What a runner is doing, for its animation.
enum class StateEnemy : int { Idle = 0, Run = 1, Climbing = 2, Death = 3 };

// A fuller course runner that walks the stages waypoint by waypoint under its state machine. The pool
// has a template for it; only tests spawn it.
class SkarrowAiEnemy : public engine::Behaviour {
public:
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<shell::Fennick_reskin::PlayerAnimator> Animator;
    engine::Ref<engine::OffMeshLink> navMeshLink; // authored; not read
    engine::Ref<engine::Text> txtName;
    StateMoveAI _stateMoveAI = StateMoveAI::MovePath;
    StateEnemy _stateEnemy = StateEnemy::Idle;
    std::vector<engine::Vector3> ListWaypoints;
    engine::Vector3 _targetMove{0, 0, 0};
    bool IsDie = false;
    int waypointIndex = 0;

    int IndexCurrentStage() const { return _indexCurrentStage; }
    SkarrowStage* CurrentStage() const { return _currentStage.get(); }
    SkarrowEnemyStateMachine* StateMachine() const { return _stateMachine.get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;

    void Init(int Index);
    void SetName();
    void StartMove(engine::IEnumerator routine);
    void StopFindPath();
    void RestartFindPath(int waypointIndex);
    bool IsMove() const;
    bool PastLastStage() const { return pastLastStage_; }
    void SetDie();
    float DistanceToDestination() const;
    void MoveToKill();

    engine::IEnumerator MoveThroughWaypoints(int start);
    engine::IEnumerator MoveRandomly();

private:
    bool EnterStage(int index);
    void SetAgentOn(bool on);
    bool AgentUsable() const;

    std::unique_ptr<SkarrowEnemyStateMachine> _stateMachine;
    int _indexCurrentStage = 0;
    engine::Ref<SkarrowStage> _currentStage;
    engine::Coroutine walk_;
    // Whether the walk ran out of stages (past the last one the runner stands where it is).
    bool pastLastStage_ = false;
};

} // namespace skarrow
