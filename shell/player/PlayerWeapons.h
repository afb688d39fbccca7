#pragma once
#include "shell/player/WeaponInfo.h"
#include "shell/player/WeaponType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Collider;
class GameObject;
class Transform;
} // namespace engine

namespace shell::Fennick_reskin {

class BreakProcess;
class Player;
class PlayerOutFit;

// The shared player's weapons (the prison course's): the weapon in hand kept with the prison save, its
// model on whichever body the outfit wears, weapon and food pick-ups by touch, swings that break things at
// the swing's end (animation events) and food fired from the bazooka along the camera's aim. Sits on the
// player's root beside Player.
class PlayerWeapons : public engine::Behaviour {
public:
    engine::Ref<Fennick_reskin::Player> Player;
    engine::Ref<PlayerOutFit> playerOutFit;
    engine::Ref<engine::Transform> hit_point;            // the current body's muzzle
    int layerMask = 0;                                   // what the aim ray hits
    std::vector<WeaponInfo> weaponInfo;                  // per body: 0 the normal one, n the premium outfit n
    std::vector<engine::Ref<engine::GameObject>> weapon; // the current body's models by WeaponType
    engine::Ref<BreakProcess> breakprocess;              // what the current swing breaks
    std::vector<engine::Ref<engine::GameObject>> allWeapon;

    static constexpr float kAimRange = 200.f;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;

    void ChangeSkeleton();
    void SetInfo();
    void SetWeapon();
    void ChangeWeapon(WeaponType t);
    // The hub's: nothing in hand, nothing saved.
    void ResetWeapon();
    void ReSetWeapon();
    void CheckAndActivateBazooka();
    void ActivateBazooka();
    // Swing start and end (animation events).
    void StartAtk();
    void EndAtk();
    void ChangeBullet(int count, bool resetBullet);
    void ShootFruit();
    void PickWeapon(engine::Collider* other);
    void Attack(engine::Collider* other);

private:
    WeaponInfo* CurrentInfo();
    void ShowModels(bool onlyInHand);
    std::size_t id_ = 0; // the body whose weapons are current
};

} // namespace shell::Fennick_reskin
