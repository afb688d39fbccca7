#pragma once
#include "shell/datas/PlayerConfig.h"
#include "shell/player/PlayerStates.h"
#include "shell/player/TWIAttackTarget.h"
#include "shell/player/WeaponType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Rigidbody;
class Transform;
} // namespace engine

namespace shell {
class Joystick;
class TwCameraManController;
namespace BuildConstants {
class CameramanPoints;
}
} // namespace shell

namespace shell::Fennick_reskin {

class Damageable;
class PlayerAnimator;
class PlayerBooster;
class PlayerDamageable;
class PlayerHealth;
class PlayerJetpack;
class PlayerMove;
class PlayerOutFit;
class PlayerWeapons;

// The one shared third-person player, made from the pool's template (the hub builds one) and kept across
// scene loads. It owns the state flags its parts and the modes read and write, the per-mode tuning, and
// the mode-facing verbs: set up, die, revive, retry, the melee blow, ladders and the laundry box.
class Player : public engine::Behaviour, public TWIAttackTarget {
public:
    engine::Ref<shell::Joystick> Joystick;
    JumpState jumpState = JumpState::Single;
    StateMove stateMove = StateMove::move;
    shell::WeaponType WeaponType = shell::WeaponType::None;
    Fennick_reskin::PickUpItemType PickUpItemType = PickUpItemType::None;
    Fennick_reskin::CarryItemType CarryItemType = CarryItemType::None;
    engine::Ref<engine::GameObject> carriedLadder;
    engine::Ref<engine::ParticleSystem> conFetti;
    engine::Ref<engine::Transform> ladderHoldPoint;
    bool isCarryingLadder = false;
    skarrow::PlayerConfig playerConfig;
    bool isGrounded = false, isCannotMove = false, isMove = false, isJump = false, isFlying = false,
         isWind = false, isAttack = false;
    int jumpCount = 0;   // jumps since last grounded
    int bulletCount = 0; // the prison course's food
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Transform> pointLookAt;
    engine::Ref<engine::GameObject> virtuarCamWin;
    engine::Ref<PlayerAnimator> playerAnimator;
    engine::Ref<PlayerHealth> playerHealth;
    engine::Ref<PlayerBooster> playerBooster;
    engine::Ref<PlayerMove> playerMove;
    engine::Ref<PlayerJetpack> playerJetpack;
    engine::Ref<Fennick_reskin::Damageable> Damageable;
    engine::Ref<PlayerDamageable> playerDamageable;
    engine::Ref<PlayerOutFit> plyaerOutFit;
    engine::Ref<PlayerWeapons> playerWeapons;
    bool isDie = false;
    int layerMaskAttack = 0;
    engine::Ref<engine::GameObject> _textName;
    engine::Ref<BuildConstants::CameramanPoints> cameramanPoints; // follow spots of camera-man allies
    int currentCheckpointID = 0;
    int deathsAtCurrentCheckpoint = 0;
    TWIAttackTarget* enemyTarget = nullptr; // only during a blow

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetInfo();
    void Retry();
    // Moves the player with its body made kinematic meanwhile, so that the body arrives at rest.
    void Teleport(const engine::Vector3& at, const engine::Quaternion* rotation = nullptr);
    void Die(PopupType popupType);
    void Die();
    void Revive();
    void Attack();
    TWIAttackTarget* FindEnemyTarget();
    void PickUpLadder(engine::GameObject* ladder);
    void PlaceLadder(engine::GameObject* ladder);
    // Opens a prison laundry box: a pickaxe inside is taken, a trapped box kills.
    void OpenBoxLaundryRoom(engine::GameObject* box);
    void ResetBazooKa();
    void ShowNamePlayer();
    // Hands a toilet-war camera-man ally the next free follow spot.
    void SetAIFollow(TwCameraManController* ai);
    bool IsOnBlock() const;

    // --- toilet-war target
    engine::Transform* GetTransform() override;
    TWIDamageable* GetDamageable() override;
    bool IsDie() override { return isDie; }
    bool CheckRevive() override;
    float GetSpeedMove() override;
    bool GetShield() override;
    engine::Transform* GetCenterTransform() override;
    void UpdateHp() override;

private:
    void FindParts();
    void OnDamageableDie() { Die(PopupType::Revive); }
    engine::IEnumerator OpenLosePanelLater();
    void OpenPopup(PopupType popupType);
    void SetUseJoystick(bool on);
};

} // namespace shell::Fennick_reskin
