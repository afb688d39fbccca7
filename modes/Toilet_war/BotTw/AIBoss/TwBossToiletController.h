#pragma once
#include "modes/Toilet_war/Interface/TWTargetRef.h"
#include "modes/Toilet_war/ToiletAttackType.h"

#include "shell/ai/AiState.h"

#include "framework/core/TickableBehaviour.h"

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Collider;
class NavMeshAgent;
class Transform;
} // namespace engine

namespace Toilet_war {

class TWBossAnimator;
class TWBossBehaviour;
class TWBossToiletDamageable;
class TWHealBarBoss;

// A boss toilet: an agent that finds the nearest living fighter in range, walks to it and strikes it in
// melee or throws fireballs. Made by the match controller from a template, it lives in the level scene
// until the match tears down; a dead body stays where it fell.
class TwBossToiletController : public framework::TickableBehaviour, public TWIAttackTarget {
public:
    shell::AiState currentState = shell::AiState::Idle;
    int IdBoss = 0; // authored: the template's place in the pool's list
    std::unique_ptr<TWBossBehaviour> behaviour;
    int layerMask = 0; // authored: where targets are searched
    StateEnemy stateEnemy = StateEnemy::Idle;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<TWBossAnimator> animator;
    engine::Ref<engine::Collider> collider;
    int Hp = 0;
    float rangeAtk = 1.8f; // metres: a moving boss this near its target attacks
    float rangeMove = 8.f; // metres: the target search radius
    TWTargetRef targetEnemy;
    engine::Ref<TWBossToiletDamageable> damageable;
    engine::Ref<engine::Transform> centerPos;
    bool isOnDestination = false;
    engine::Ref<TWHealBarBoss> healthBar;
    bool isCanAttack = true;
    ToiletAttackType attackType = ToiletAttackType::Attack; // authored
    std::string nameTarget;

    TwBossToiletController();
    ~TwBossToiletController() override;

    int MaxHp() const { return maxHp_; }
    // HP of a boss at `level`: 2 up to level 1, then level + 1, at most 7.
    static int GetHpByLevel(int level);

    void Awake() override;
    void OnTickableUpdated(float dt) override;

    void SetInfo();
    TWTargetRef FindNearestTarget(float range);
    void MoveTo(const engine::Vector3& destination);
    void SetCanMove(bool canMove);
    void RefreshAgent();
    void Attack(std::function<void()> complete);
    void ActiveColider(bool on);
    // Turns at once to look at `at`, level.
    void Face(const engine::Vector3& at);

    // --- target
    engine::Transform* GetTransform() override;
    shell::TWIDamageable* GetDamageable() override;
    bool IsDie() override { return Hp <= 0; }
    bool CheckRevive() override;
    float GetSpeedMove() override;
    bool GetShield() override;
    engine::Transform* GetCenterTransform() override;
    void UpdateHp() override;

private:
    engine::IEnumerator ReleaseAgentLater();
    int maxHp_ = 0;
};

} // namespace Toilet_war
