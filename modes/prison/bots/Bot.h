#pragma once
#include "shell/ai/MonsterState.h"
#include "shell/manager/SoundName.h"

#include "framework/core/TickableBehaviour.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace engine {
class NavMeshAgent;
class NavMeshPath;
class Transform;
} // namespace engine

namespace shell::Fennick_reskin {
class BotAnimation;
}

namespace prison::Fennick_reskin {

class BotBehaviour;

// A hostile bot of the course: walks the baked mesh with its agent between its patrol points, chases the
// shared player once it can reach him and kills him with one blow. Placed in scene 3 (a guard, the chef,
// or a plain one behind a brick); ticked by the tick manager while enabled, thinking once it has a brain.
class Bot : public framework::TickableBehaviour {
public:
    using MonsterState = shell::Fennick_reskin::MonsterState;

    MonsterState monsterState = MonsterState::Idle; // the machine's, copied every tick
    shell::SoundName SoundDetectPlayer{};
    float distanceAtk = 1.5f; // m, the blow's reach
    float speedMove = 2;      // m/s while patrolling
    float speedTarget = 4;    // m/s while chasing
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<shell::Fennick_reskin::BotAnimation> botanim;
    engine::Ref<engine::Transform> target; // a patrol point or the player
    std::vector<engine::Ref<engine::Transform>> posMove;
    std::unique_ptr<BotBehaviour> Behaviour; // none until the bot first thinks
    bool requireTriggerToChase = false;      // at saved checkpoint 24 only a set bot chases
    bool shouldChasePlayer = false;

    Bot();
    ~Bot() override;

    void ResetAI();
    void ChasePlayer() { shouldChasePlayer = true; }
    bool CanChasePlayer() const { return !requireTriggerToChase || shouldChasePlayer; }

    void Start() override;
    void OnTickableUpdated(float dt) override;

    // --- the agent as the brain uses it (tests walk a bot on scripted paths through these)
    virtual void SetAgentSpeed(float speed);
    virtual void SetAgentDestination(const engine::Vector3& at);
    // Computes a path to `to` into `path`; true when it is complete.
    virtual bool CalculatePath(const engine::Vector3& to, engine::NavMeshPath& path);
    virtual void ResetAgentPath();
    virtual void WarpAgent(const engine::Vector3& at);

protected:
    // The first frame: a brain, started in Idle. The police wait for their sensor instead.
    virtual void FirstFrame();
    void MakeBrain();
};

} // namespace prison::Fennick_reskin
