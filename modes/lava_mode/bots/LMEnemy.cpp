/*
 * Runs one racer bot, whose movement is shared between a navigation agent, a rigidbody and a state
 * machine. Awake builds the machine, and the frame, physics and collision callbacks pass through
 * to it. SetPath stores the waypoints and FindPath sends the agent to the current one, at once or
 * when the agent is next seated. Touching lava starts a coroutine that takes health in steps until
 * the bot is out or has none left. _isDead marks a bot that has gone back to the pool, and
 * Initiate clears it for the next life.
 */
#include "modes/lava_mode/bots/LMEnemy.h"

#include "modes/lava_mode/bots/EnemyAnim.h"
#include "modes/lava_mode/bots/LMEnemyManager.h"
#include "modes/lava_mode/bots/LMEnemyStateMachine.h"
#include "modes/lava_mode/bots/states/DeathState.h"
#include "modes/lava_mode/bots/states/IdleState.h"
#include "modes/lava_mode/bots/states/JumpState.h"
#include "modes/lava_mode/bots/states/VictoryState.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace lava_mode::LavaMode {
namespace {

// The tag may sit on the collider or on the object reported with the collision, so both are
// checked.
bool IsLava(const engine::Collision& c) {
    namespace Tags = shell::BuildConstants::Tags;
    return (c.collider && c.collider->CompareTag(Tags::Lava)) ||
           (c.gameObject() && c.gameObject()->CompareTag(Tags::Lava));
}

} // namespace

// Constructor and destructor are defined here, where LMEnemyStateMachine is complete: the
// unique_ptr member cannot delete a type that is only forward declared.
LMEnemy::LMEnemy() = default;
LMEnemy::~LMEnemy() = default;

void LMEnemy::Awake() {
    Initiate();
    _stateMachine = std::make_unique<LMEnemyStateMachine>(*this);
}

void LMEnemy::Start() {
    _stateMachine->ChangeState(_stateMachine->IdleState());
}

void LMEnemy::Update() {
    _stateMachine->Update();
}

void LMEnemy::FixedUpdate() {
    _stateMachine->PhysicsUpdate();
    // While the agent walks, the awake body moves with it; left at rest it would pull the bot back to
    // where the last step found it.
    if (_agent && _agent->enabled() && _agent->isOnNavMesh() && !_agent->isOnOffMeshLink() && _rigi &&
        !_rigi->isKinematic()) {
        const engine::Vector3 walk = _agent->velocity();
        const engine::Vector3 body = _rigi->velocity();
        // Only x and z come from the agent; y stays the body's own, so a fall is not cancelled.
        _rigi->SetVelocity({walk.x, body.y, walk.z});
    }
}

// Called by Awake and again by the spawner for each life, since a pooled bot still has the health
// and flags of its last one.
void LMEnemy::Initiate() {
    _info = LMConfig::Current().EnemyInfo();
    _isDead = false;
    _pendingPath = false;
    if (_agent) _agent->speed = _info.MovementSpeed;
    if (_txtName)
        if (const auto manager = shell::GameManager::Instance())
            _txtName->SetText(manager->GameConfig.GetRandomPlayerName());
}

// Needs the machine that Awake builds.
void LMEnemy::SetPath(const std::vector<engine::Ref<engine::Transform>>& path) {
    _waypoints = path;
    _currentWaypoint = 0;
    _stateMachine->ChangeState(_stateMachine->IdleState());
    _isInLava = false;
}

void LMEnemy::FindPath() {
    if (!HasWaypoint(_currentWaypoint)) return;
    // A bot still falling to the ground gets its path when its agent seats.
    if (!_agent || !_agent->enabled() || !_agent->isOnNavMesh()) {
        _pendingPath = true;
        return;
    }
    _agent->SetDestination(WaypointPosition(_currentWaypoint));
}

bool LMEnemy::IsMove() const {
    if (!_agent || !_agent->enabled()) return false;
    const engine::Vector3 v = _agent->velocity();
    // Squared speed against a squared limit, which saves the root: 1e-10 stands for 1e-5 units per
    // second.
    return v.x * v.x + v.y * v.y + v.z * v.z >= 1e-10f;
}

float LMEnemy::DistanceToDestination() const {
    // Infinity keeps a bot without a seated agent from passing as arrived in a "closer than" test.
    if (!_agent || !_agent->enabled() || !_agent->isOnNavMesh()) return INFINITY;
    const engine::Vector3 d = _agent->destination() - transform()->position();
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

void LMEnemy::Death() {
    if (_isDead) return;
    // Only changes the state; _isDead is set by ReturnToPool.
    _stateMachine->ChangeState(_stateMachine->DeathState());
}

void LMEnemy::Win() {
    if (_isDead || _info.HP <= 0) return;
    _stateMachine->ChangeState(_stateMachine->VictoryState());
}

void LMEnemy::SetAgentOn(bool on) {
    if (!_agent) return;
    if (on && !_agent->enabled()) {
        // The agent looks for the mesh within its radius as it is switched on.
        const float radius = _agent->radius;
        // An agent of radius 0.3 searches with 0.65 and gets its 0.3 back right after; one wider
        // than kSeatRadius keeps its own.
        _agent->radius = std::max(radius, kSeatRadius);
        _agent->SetEnabled(true);
        _agent->radius = radius;
    } else if (!on && _agent->enabled()) {
        _agent->SetEnabled(false);
    }
    // Also checked when the agent was on already, so a path held back by FindPath goes out on the
    // first call that finds the agent on the mesh.
    if (on && _pendingPath && _agent->isOnNavMesh()) {
        _pendingPath = false;
        if (HasWaypoint(_currentWaypoint)) _agent->SetDestination(WaypointPosition(_currentWaypoint));
    }
}

bool LMEnemy::AgentOnLink() const {
    return _agent && _agent->enabled() && _agent->isOnOffMeshLink();
}

bool LMEnemy::HasWaypoint(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _waypoints.size() &&
           _waypoints[static_cast<std::size_t>(index)];
}

engine::Vector3 LMEnemy::WaypointPosition(int index) const {
    return HasWaypoint(index) ? _waypoints[static_cast<std::size_t>(index)]->position()
                              : transform()->position();
}

void LMEnemy::HeadForCurrentWaypoint() {
    if (HasWaypoint(_currentWaypoint) && _agent && _agent->enabled() && _agent->isOnNavMesh())
        _agent->SetDestination(WaypointPosition(_currentWaypoint));
}

void LMEnemy::SetManager(LMEnemyManager* manager) {
    _manager = manager;
}

void LMEnemy::ReturnToPool() {
    if (_isDead) return;
    // Set before the bot leaves the list and goes to the pool, so a repeated call on the way out
    // returns at the top.
    _isDead = true;
    _isInLava = false;
    // Going back to the pool deactivates the bot, which ends its drains (also the one calling this).
    if (_manager) _manager->Remove(this);
    if (const auto manager = shell::GameManager::Instance())
        manager->Pool.DestroyEnemy(gameObject());
    else
        gameObject()->SetActive(false);
}

void LMEnemy::OnCollisionEnter(const engine::Collision& collision) {
    if (IsLava(collision) && _info.HP > 0 && !_isDead) {
        // Set before the coroutine starts, whose loop runs only while the flag holds.
        _isInLava = true;
        StartCoroutine(LavaDrain());
    }
    _stateMachine->OnCollisionEnter(collision);
}

void LMEnemy::OnCollisionExit(const engine::Collision& collision) {
    if (IsLava(collision)) _isInLava = false;
    _stateMachine->OnCollisionExit(collision);
}

engine::IEnumerator LMEnemy::LavaDrain() {
    co_await engine::NextFrame;
    SetAgentOn(true);
    // One drain takes 10 health every 0.2 s, so 100 would last ten steps, or 2 s. The flag is read
    // before the wait: a bot that gets out during the wait still takes that step.
    while (_info.HP > 0 && _isInLava) {
        co_await engine::WaitForSeconds(kLavaDrainStep);
        _info.HP -= kLavaDamage;
        _stateMachine->ChangeState(_stateMachine->JumpState());
        if (_info.HP <= 0) {
            _stateMachine->ChangeState(_stateMachine->DeathState());
            co_return;
        }
    }
}

} // namespace lava_mode::LavaMode
