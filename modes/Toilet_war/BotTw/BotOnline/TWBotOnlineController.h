#pragma once
#include "modes/Toilet_war/Interface/TWTargetRef.h"
#include "modes/Toilet_war/ToiletAttackType.h"

#include "framework/core/TickableBehaviour.h"

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <memory>

namespace engine {
class NavMeshAgent;
class Text;
class Transform;
} // namespace engine

namespace shell::Fennick_reskin {
class PlayerAnimator;
}

namespace Toilet_war {

class TWBotToiletOnlineBehavior;
class TWBotToiletOnlineDamageable;
class TWHealBarBoss;

// A bot posing as another online player: it fights the bosses on the player's side, chasing the nearest
// living target and striking it in melee. Taken from the shared pool for a match and given back 2 s after
// its death report (or at the match's teardown); a reused bot starts afresh.
class TWBotOnlineController : public framework::TickableBehaviour, public TWIAttackTarget {
public:
    int Hp = 0;
    int MaxHp = 3; // authored
    StateEnemy stateEnemy = StateEnemy::Idle;
    engine::Ref<TWHealBarBoss> healthBar;
    std::unique_ptr<TWBotToiletOnlineBehavior> behaviour;
    int layerMask = 0; // authored: where targets are searched
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<shell::Fennick_reskin::PlayerAnimator> animator;
    float rangeAtk = 1.6f; // metres, level: a running bot nearer than this strikes
    float rangeMove = 8;   // metres: the target search radius
    TWTargetRef targetEnemy;
    engine::Ref<TWBotToiletOnlineDamageable> damageable;
    engine::Ref<engine::Transform> centerPos;
    engine::Ref<engine::Text> txtName;

    TWBotOnlineController();
    ~TWBotOnlineController() override;

    void Awake() override;
    void OnTickableUpdated(float dt) override;
    void OnDisable() override;

    void SetInfo();
    TWTargetRef FindNearestTarget(float range);
    void MoveTo(const engine::Vector3& position);
    void SetCanMove(bool canMove);
    void RefreshAgent();
    void Attack(std::function<void()> callback);
    void Face(const engine::Vector3& at);

    // --- target
    engine::Transform* GetTransform() override;
    shell::TWIDamageable* GetDamageable() override;
    bool IsDie() override { return Hp <= 0; }
    bool CheckRevive() override { return false; }
    float GetSpeedMove() override { return 0; }
    bool GetShield() override { return false; }
    engine::Transform* GetCenterTransform() override;
    void UpdateHp() override;

private:
    engine::IEnumerator HoldUntilPlaying();
};

} // namespace Toilet_war
