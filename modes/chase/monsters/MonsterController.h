#pragma once
#include "shell/ai/BotAnimation.h"
#include "shell/ai/MonsterState.h"
#include "shell/datas/MonsterType.h"
#include "shell/manager/SoundName.h"

#include "framework/core/TickableBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/routine/Routine.h"

#include <memory>

namespace chase {

class MonsterBehavior;
namespace Talvenor {
class FirstPersonController;
}

// A chase monster: a pooled hunter that walks the mesh toward the nearest visible target (the player or a
// bot), re-chooses on a timer and when another target comes within reach, and kills the player from its
// attack. A shielded player stuns it; a sliding block or an "ObjUse" object kills it.
class MonsterController : public framework::TickableBehaviour {
public:
    using MonsterState = shell::Fennick_reskin::MonsterState;

    MonsterState monsterState = MonsterState::Idle;
    shell::MonsterType monsterType = shell::MonsterType::TralaleloTralala;
    shell::SoundName SoundDetectPlayer{};
    float distanceAtk = 2;
    float speedMove = 3;
    float speedTarget = 5;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<shell::Fennick_reskin::BotAnimation> botanim;
    engine::Ref<engine::Transform> target;
    std::unique_ptr<MonsterBehavior> Behaviour;
    bool shouldChasePlayer = false;
    float targetLockTimer = 0;
    static constexpr float TARGET_LOCK_DURATION = 10;
    float randomPlayerTargetTimer = 0;
    float playerTargetDuration = 0;
    bool isTargetingPlayer = false;
    bool isDead = false;
    engine::Ref<engine::GameObject> stunnedEffect;
    bool isStunned = false;
    bool _isUpdatesPaused = true;
    static inline bool isMonsterTargetingPlayer = false; // a forced-hunt window runs somewhere

    MonsterController();
    ~MonsterController() override;

    void Init();
    void ResetAI();
    void ResumeUpdates() { _isUpdatesPaused = false; }
    engine::Transform* FindClosestTarget() const;
    bool IsTargetValid(const engine::Transform* t) const;
    bool IsTargetHidden(const engine::Transform* t) const;
    engine::Transform* CheckForCloserTarget() const;
    void ForceTargetPlayer(float duration);
    void Die();
    void Stun();
    void ChangeState(MonsterState s);
    // The round controller's chase player, or null.
    static Talvenor::FirstPersonController* Player();

    void OnTickableUpdated(float dt) override;
    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;

protected:
    // Once per object, at its first frame: a fresh behaviour in Move, a target, the registration.
    virtual void FirstFrameSetUp();

private:
    engine::IEnumerator ForcedHunt();
    void Recover();
    bool firstFrameDone_ = false;
};

} // namespace chase
