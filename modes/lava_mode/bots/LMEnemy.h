#pragma once
#include "modes/lava_mode/bots/EnemyAnim.h"
#include "modes/lava_mode/data/LMConfig.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <vector>

namespace engine {
class Text;
class Transform;
} // namespace engine

namespace lava_mode::LavaMode {

class LMEnemyManager;
class LMEnemyStateMachine;

// A racer bot from the pool's "lavaModeEnemy": it runs its path with a path-finding agent, hops, climbs
// and jumps links through its machine, and burns while it touches the lava.
class LMEnemy : public engine::Behaviour {
public:
    // --- authored
    engine::Ref<EnemyAnim> _anim;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<engine::Rigidbody> _rigi;
    engine::Ref<engine::Text> _txtName;

    static constexpr int kLavaDamage = 10;        // health per drain step
    static constexpr float kLavaDrainStep = 0.2f; // s
    // How far (half the reach, m) a bot switching its agent on looks for the mesh: from a ladder's top the
    // block's edge lies past the ladder, the capsule and the mesh's margin.
    static constexpr float kSeatRadius = 0.65f;

    LMEnemy();
    ~LMEnemy() override;

    LavaMode::EnemyInfo& Info() { return _info; }
    const LavaMode::EnemyInfo& Info() const { return _info; }
    EnemyAnim* Anim() const { return _anim.get(); }
    engine::NavMeshAgent* Agent() const { return _agent.get(); }
    engine::Rigidbody* Rigi() const { return _rigi.get(); }
    const std::vector<engine::Ref<engine::Transform>>& Waypoints() const { return _waypoints; }
    int CurrentWaypoint() const { return _currentWaypoint; }
    void SetCurrentWaypoint(int index) { _currentWaypoint = index; }
    bool IsInLava() const { return _isInLava; }
    bool IsDead() const { return _isDead; }
    LMEnemyStateMachine& Machine() { return *_stateMachine; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    void Initiate();
    void SetPath(const std::vector<engine::Ref<engine::Transform>>& path);
    void FindPath();
    bool IsMove() const;
    float DistanceToDestination() const;
    void Death();
    void Win();

    // --- used by the states
    // The agent switched on (seated) or off; a path asked for while it was off is given on seating.
    void SetAgentOn(bool on);
    bool AgentOnLink() const;
    // Whether waypoint `index` exists, and where it is.
    bool HasWaypoint(int index) const;
    engine::Vector3 WaypointPosition(int index) const;
    // The agent heads for the current waypoint, when there is one.
    void HeadForCurrentWaypoint();
    // The spawner that keeps the bot in its list until it dies.
    void SetManager(LMEnemyManager* manager);
    // Leaves the race: out of the spawner's list and back to the pool, once per life.
    void ReturnToPool();

private:
    engine::IEnumerator LavaDrain();

    LavaMode::EnemyInfo _info;
    std::vector<engine::Ref<engine::Transform>> _waypoints;
    int _currentWaypoint = 0;
    bool _isInLava = false;
    std::unique_ptr<LMEnemyStateMachine> _stateMachine;
    engine::Ref<LMEnemyManager> _manager;
    bool _isDead = false;
    bool _pendingPath = false; // FindPath came while the agent was off
};

} // namespace lava_mode::LavaMode
