#pragma once
#include "modes/Toilet_war/CameraManTw/TWPoint.h"
#include "modes/Toilet_war/Event/TWCameraManFree.h"
#include "modes/Toilet_war/Interface/TWTargetRef.h"

#include "shell/player/TwCameraManController.h"

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

#include <memory>

namespace engine {
class GameObject;
class NavMeshAgent;
} // namespace engine

namespace Toilet_war {

class CameraManDamageable;
class RadialProcess;
class TwCameraManAnimator;
class TwCameraManBehavior;
class TWHealBarBoss;

// A camera-man ally waiting in its zone of a level scene. The player standing in the zone unlocks it
// (free the first time of the installation, else through its ring and a rewarded ad); it then takes a
// follow spot behind the player and fires a homing missile every second at a boss in range. A dead
// camera man stays down on its spot.
class TwCameraManController : public shell::TwCameraManController, public TWIAttackTarget {
public:
    static constexpr float kFireInterval = 1; // seconds of game time between missiles
    static constexpr int kSearchColliders = 3;

    int Hp = 5;    // authored
    int MaxHp = 5; // authored
    float rangeAttack = 3;
    engine::Ref<RadialProcess> radialProcess; // authored: the unlock ring
    bool IsFree = false;
    engine::Ref<engine::NavMeshAgent> agent;   // authored, off until the unlock
    engine::Ref<TwCameraManAnimator> Animator; // authored
    engine::Ref<TWHealBarBoss> healthBar;      // authored
    engine::Ref<engine::GameObject> basicZoneGreen;
    engine::Ref<engine::GameObject> helpGo; // shown while the unlock is free
    std::unique_ptr<TwCameraManBehavior> behavior;
    engine::Ref<CameraManDamageable> Damageable; // authored
    TWTargetRef TargetEnemy;
    engine::Coroutine crtAttack;
    engine::Vector3 PositionStart{}; // authored
    int TargetLayer = 0;             // authored: the bosses' layer

    TwCameraManController();
    ~TwCameraManController() override;

    void Awake() override;
    void Init();
    void OnTickableEnabled() override;
    void OnTickableDisabled() override;
    void OnTickableUpdated(float dt) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void SetSave() override;
    TWTargetRef FindNearestTarget();
    void Attack();
    void StopCoroutineAttack();
    void Die();
    void ResetInterface(TWCameraManFree& e);
    // Locked and waiting in its zone.
    bool IsLocked() const;

    // --- target
    engine::Transform* GetTransform() override;
    shell::TWIDamageable* GetDamageable() override;
    bool IsDie() override { return Hp <= 0; }
    bool GetShield() override { return false; }
    // Not asked of camera men by the match.
    bool CheckRevive() override { return false; }
    float GetSpeedMove() override { return 0; }
    engine::Transform* GetCenterTransform() override;
    void UpdateHp() override {}

private:
    void Action();
    void OnRewardComplete();
    void ShowLockMarks();
    void Face(const engine::Vector3& at);
    void FireMissile();
    engine::IEnumerator AttackRoutine();
};

} // namespace Toilet_war
