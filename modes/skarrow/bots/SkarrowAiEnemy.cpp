/*
 * Walks a runner through the course's stages with a navigation agent, while a state machine gets
 * the frame, physics and collision events. Init must come first: it creates the state machine,
 * enters a stage and starts one walking coroutine. That walk follows the stage's waypoints and
 * goes on into the next stage, or wanders at random when a stage has none. Both walks share the
 * agent, which ladders, death and the end of the course switch off. SetDie stops the walking and
 * enters the death state.
 */
#include "modes/skarrow/bots/SkarrowAiEnemy.h"

#include "modes/skarrow/SkarrowStage.h"
#include "modes/skarrow/SkarrowStageManager.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"

namespace skarrow {
namespace {

namespace Tags = shell::BuildConstants::Tags;

constexpr float kWalkSpeed = 2;
constexpr float kArrived = 0.1f; // remaining distance that ends a leg
constexpr float kReached = 0.5f; // distance to the waypoint that counts it passed
constexpr float kSample = 1;     // waypoint to the mesh
constexpr float kWander = 5;     // radius of a random walk's next point
constexpr float kWanderPause = 0.5f;
constexpr float kKillImpulse = 5;

} // namespace

// Runs at each activation, so a reused runner can come back under another name.
void SkarrowAiEnemy::OnEnable() {
    SetName();
}

void SkarrowAiEnemy::OnDisable() {
    StopFindPath();
    StopAllCoroutines();
}

void SkarrowAiEnemy::Update() {
    if (_stateMachine) _stateMachine->Update();
}

void SkarrowAiEnemy::FixedUpdate() {
    if (_stateMachine) _stateMachine->PhysicsUpdate();
}

void SkarrowAiEnemy::OnCollisionEnter(const engine::Collision& collision) {
    if (_stateMachine) _stateMachine->OnCollisionEnter(collision);
    engine::GameObject* other = collision.gameObject();
    if (!other) return;
    if (other->CompareTag(Tags::Kill)) {
        SetDie();
        // Leaving here matters: the line below would switch the agent on again for a runner that
        // has just died.
        return;
    }
    // The agent is off while the runner is on a ladder, and the next contact with something else
    // brings it back. The waypoint walk waits out the gap.
    SetAgentOn(!other->CompareTag(Tags::Ladder));
}

void SkarrowAiEnemy::OnCollisionExit(const engine::Collision& collision) {
    if (_stateMachine) _stateMachine->OnCollisionExit(collision);
}

void SkarrowAiEnemy::OnTriggerEnter(engine::Collider* other) {
    if (other && other->gameObject()->CompareTag(Tags::Kill) && !IsDie) SetDie();
}

void SkarrowAiEnemy::Init(int Index) {
    StopAllCoroutines();
    // StopAllCoroutines has already ended the walk, so the old handle is dropped before StartMove
    // could try to stop it again.
    walk_ = {};
    if (!_stateMachine) _stateMachine = std::make_unique<SkarrowEnemyStateMachine>(this);
    _stateMachine->SetState(_stateMachine->IdleState());
    // When there is no such stage, the runner stays idle with its agent off and no walk is
    // started.
    if (!EnterStage(Index)) return;
    IsDie = false;
    if (ListWaypoints.empty())
        StartMove(MoveRandomly());
    else
        StartMove(MoveThroughWaypoints(0));
}

bool SkarrowAiEnemy::EnterStage(int index) {
    const auto stages = SkarrowStageManager::Instance();
    SkarrowStage* stage = stages ? stages->GetStagebyIndex(index) : nullptr;
    if (!stage) {
        // Past the last stage there is nowhere to go: the runner stays where it stands.
        pastLastStage_ = true;
        SetAgentOn(false);
        return false;
    }
    pastLastStage_ = false;
    _indexCurrentStage = index;
    _currentStage = stage;
    SetAgentOn(true);
    if (agent) agent->speed = kWalkSpeed;
    waypointIndex = 0;
    // The runner works on its own copy, so later changes to the stage's list do not reach a walk
    // under way.
    ListWaypoints = stage->waypoints;
    return true;
}

void SkarrowAiEnemy::SetName() {
    const auto manager = shell::GameManager::Instance();
    if (txtName && manager) txtName->SetText(manager->GameConfig.GetRandomPlayerName());
}

void SkarrowAiEnemy::StartMove(engine::IEnumerator routine) {
    // Only one walk may run at a time, or two would keep overwriting each other's destination on
    // the same agent.
    if (walk_) StopCoroutine(walk_);
    walk_ = StartCoroutine(std::move(routine));
}

void SkarrowAiEnemy::StopFindPath() {
    if (walk_) StopCoroutine(walk_);
    walk_ = {};
}

void SkarrowAiEnemy::RestartFindPath(int index) {
    StartMove(MoveThroughWaypoints(index));
}

bool SkarrowAiEnemy::IsMove() const {
    return agent && engine::Magnitude(agent->velocity()) > 0.1f;
}

void SkarrowAiEnemy::SetDie() {
    SetAgentOn(false);
    StopFindPath();
    StopAllCoroutines();
    if (_stateMachine) _stateMachine->SetState(_stateMachine->DeathState());
}

float SkarrowAiEnemy::DistanceToDestination() const {
    // This is the straight line, not the length of the path. Without an agent it is 0, the same as
    // having arrived.
    return agent ? engine::Distance(transform()->position(), agent->destination()) : 0.f;
}

void SkarrowAiEnemy::MoveToKill() {
    // The agent has to let go of the body first, or it would work against the push.
    SetAgentOn(false);
    engine::Vector3 dir{engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f),
                        engine::Random::Range(-1.f, 1.f)};
    // A vector this close to zero has no usable direction to normalize. Otherwise the impulse has
    // the same strength whatever the random length was.
    if (engine::Magnitude(dir) < 0.00001f || !rb) return;
    rb->AddForce(engine::Normalized(dir) * kKillImpulse, engine::ForceMode::Impulse);
}

void SkarrowAiEnemy::SetAgentOn(bool on) {
    if (agent && agent->enabled() != on) agent->SetEnabled(on);
}

bool SkarrowAiEnemy::AgentUsable() const {
    // Destination and remaining distance only make sense for an enabled agent standing on the
    // mesh, so both walks ask this before using them.
    return agent && agent->enabled() && agent->isOnNavMesh();
}

engine::IEnumerator SkarrowAiEnemy::MoveThroughWaypoints(int start) {
    _stateMoveAI = StateMoveAI::MovePath;
    waypointIndex = start;
    SetAgentOn(true);
    const engine::Ref<SkarrowAiEnemy> self(this);
    while (self) {
        if (waypointIndex >= static_cast<int>(ListWaypoints.size())) {
            // On into the next stage, as Init would start it (Init itself would stop this very routine).
            if (_stateMachine) _stateMachine->SetState(_stateMachine->IdleState());
            if (!EnterStage(_indexCurrentStage + 1)) co_return;
            if (ListWaypoints.empty()) {
                // StartMove would not do here: it stops walk_, which is the routine now running.
                // The handle is replaced directly and this routine then ends.
                walk_ = StartCoroutine(MoveRandomly());
                co_return;
            }
            continue;
        }
        // Checks again each frame instead of giving up, so the walk resumes at the same waypoint
        // once the agent is back.
        if (!AgentUsable()) {
            co_await engine::NextFrame;
            continue;
        }
        engine::NavMeshHit hit;
        const engine::Vector3 waypoint = ListWaypoints[static_cast<std::size_t>(waypointIndex)];
        // Waypoints may lie slightly off the mesh, so the nearest mesh point within 1 unit is
        // used; if there is none, the raw waypoint is.
        _targetMove = engine::NavMesh::SamplePosition(waypoint, hit, kSample, -1) ? hit.position : waypoint;
        agent->SetDestination(_targetMove);
        // The wait also ends when the runner is gone or its agent becomes unusable, because the
        // remaining distance could no longer be relied on to end it.
        co_await engine::WaitUntil(
            [self] { return !self || !self->AgentUsable() || self->agent->remainingDistance() <= kArrived; });
        if (!self) co_return;
        // The end of a leg does not prove arrival. If the path stops 2 units short, the index
        // stays and the same waypoint is requested again; within 0.5 it counts as passed.
        if (AgentUsable() && engine::Distance(transform()->position(), _targetMove) <= kReached)
            ++waypointIndex;
    }
}

engine::IEnumerator SkarrowAiEnemy::MoveRandomly() {
    _stateMoveAI = StateMoveAI::MoveRandom;
    SetAgentOn(true);
    const engine::Ref<SkarrowAiEnemy> self(this);
    // Unlike the waypoint walk, this one ends for good once the agent is unusable, and it does not
    // move on to another stage.
    while (self && AgentUsable()) {
        // The next point lies in a square: from x 10, z 10 both coordinates fall between 5 and 15,
        // at the runner's own height, before being moved onto the mesh.
        const engine::Vector3 around =
            transform()->position() + engine::Vector3(engine::Random::Range(-kWander, kWander), 0,
                                                      engine::Random::Range(-kWander, kWander));
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition(around, hit, kWander, -1)) agent->SetDestination(hit.position);
        co_await engine::WaitUntil(
            [self] { return !self || !self->AgentUsable() || self->agent->remainingDistance() <= kArrived; });
        if (!self) co_return;
        co_await engine::WaitForSeconds(kWanderPause);
    }
}

} // namespace skarrow
