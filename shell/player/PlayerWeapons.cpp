/*
 * Keeps the player's weapon, its models and the food ammunition in step. Player->WeaponType is the
 * weapon in hand; it is loaded from the prison save, changed by pick-ups, and each change goes
 * through CheckAndActivateBazooka to update pose and model. ChangeSkeleton must have chosen a body
 * before models can be shown, since weapon and hit_point are taken from that body's WeaponInfo. A
 * swing spans several calls: touching a breakable stores it and starts the animation, StartAtk
 * shows the weapon, and EndAtk breaks the stored target and hides the models.
 */
#include "shell/player/PlayerWeapons.h"

#include "shell/datas/BuildConstants.h"
#include "shell/game_event/MessageEvent.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/ModeLinks.h"
#include "shell/player/Ammobox.h"
#include "shell/player/BreakProcess.h"
#include "shell/player/Bullet.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/player/PlayerOutFit.h"
#include "shell/player/Weapon.h"
#include "shell/profiles/PlayerProfile.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace shell::Fennick_reskin {
namespace {

namespace Tags = BuildConstants::Tags;

const engine::Color kRed{1, 0, 0, 1};

PlayerProfile* Profile() {
    const auto manager = GameManager::Instance();
    return manager ? manager->PlayerProfile.get() : nullptr;
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

} // namespace

void PlayerWeapons::Awake() {
    // The member Player hides the class of the same name, hence the qualified type.
    if (!Player) Player = GetComponent<Fennick_reskin::Player>();
    if (!playerOutFit) playerOutFit = GetComponent<PlayerOutFit>();
}

void PlayerWeapons::Start() {
    // Gathers the models of every body, because ReSetWeapon has to hide those of bodies no longer
    // worn too; weapon holds only the current body's.
    for (const WeaponInfo& info : weaponInfo)
        for (const engine::Ref<engine::GameObject>& model : info.weaponModels)
            if (model) allWeapon.push_back(model);
    if (playerOutFit) playerOutFit->onSkeleton.AddListener(this, [this] { ChangeSkeleton(); });
    ReSetWeapon();
    ChangeSkeleton();
}

// Reads the premium id from the save rather than from the signal, which carries no id. No profile
// or no premium item means body 0. An id outside weaponInfo leaves the previous body's models and
// muzzle in use.
void PlayerWeapons::ChangeSkeleton() {
    int id = 0;
    if (PlayerProfile* profile = Profile())
        if (const AccessoryUnit* premium = profile->ShopProfile.GetProfileUsing(AccessoryType::Premium))
            id = premium->ID;
    if (id < 0 || static_cast<std::size_t>(id) >= weaponInfo.size()) {
        engine::Debug::LogWarning(
            "PlayerWeapons: no weapons for body {0} of {1}; the weapons stay as they are", id,
            weaponInfo.size());
        return;
    }
    id_ = static_cast<std::size_t>(id);
    WeaponInfo& info = weaponInfo[id_];
    weapon = info.weaponModels;
    hit_point = info.hit_point;
    SetShown(info.weaponObj, false);
}

void PlayerWeapons::SetInfo() {
    SetWeapon();
}

void PlayerWeapons::SetWeapon() {
    if (!Player) return;
    if (PlayerProfile* profile = Profile()) Player->WeaponType = profile->RezuvPrisonProfile.weapon;
    CheckAndActivateBazooka();
}

// Hand and save change together, and the save is written last. Without a profile the weapon still
// changes, for this session only.
void PlayerWeapons::ChangeWeapon(WeaponType t) {
    if (!Player) return;
    Player->WeaponType = t;
    PlayerProfile* profile = Profile();
    if (profile) profile->RezuvPrisonProfile.weapon = t;
    CheckAndActivateBazooka();
    if (profile) profile->Save();
}

// Leaves the saved weapon untouched, so a later SetWeapon brings it back.
void PlayerWeapons::ResetWeapon() {
    if (!Player) return;
    Player->WeaponType = WeaponType::None;
    CheckAndActivateBazooka();
}

void PlayerWeapons::ReSetWeapon() {
    for (const engine::Ref<engine::GameObject>& model : allWeapon)
        SetShown(model, false);
}

// Any weapon but the fruit bazooka also puts the bazooka away: its model and its pose would otherwise
// outlive it.
void PlayerWeapons::CheckAndActivateBazooka() {
    if (!Player) return;
    const WeaponType t = Player->WeaponType;
    if (Player->playerAnimator) Player->playerAnimator->SetBazoka(t);
    if (t == WeaponType::BazookaFruit)
        ActivateBazooka();
    else
        ReSetWeapon();
}

void PlayerWeapons::ActivateBazooka() {
    ReSetWeapon();
    // Models are indexed by the enum's value, so the fruit bazooka is entry 2 and the body needs
    // at least 3 entries.
    constexpr auto kBazooka = static_cast<std::size_t>(WeaponType::BazookaFruit);
    if (kBazooka < weapon.size())
        SetShown(weapon[kBazooka], true);
    else
        engine::Debug::LogWarning("PlayerWeapons: body {0} has no bazooka model", id_);
}

WeaponInfo* PlayerWeapons::CurrentInfo() {
    return id_ < weaponInfo.size() ? &weaponInfo[id_] : nullptr;
}

void PlayerWeapons::ShowModels(bool onlyInHand) {
    const auto inHand = static_cast<std::size_t>(Player ? Player->WeaponType : WeaponType::None);
    // None is value 0 and may well have no model, so an empty hand gives no warning.
    if (onlyInHand && inHand != 0 && inHand >= weapon.size())
        engine::Debug::LogWarning("PlayerWeapons: body {0} has no model for weapon {1}", id_, inHand);
    for (std::size_t i = 0; i < weapon.size(); ++i)
        SetShown(weapon[i], onlyInHand && i == inHand);
}

void PlayerWeapons::StartAtk() {
    ReSetWeapon();
    ShowModels(true);
    if (WeaponInfo* info = CurrentInfo()) SetShown(info->weaponObj, true);
}

// The target breaks here, at the end of the swing, not on touch. Afterwards all models are hidden,
// whichever weapon is in hand.
void PlayerWeapons::EndAtk() {
    if (breakprocess) breakprocess->Process();
    ReSetWeapon();
    ShowModels(false);
    if (WeaponInfo* info = CurrentInfo()) SetShown(info->weaponObj, false);
}

void PlayerWeapons::ChangeBullet(int count, bool resetBullet) {
    if (!Player) return;
    int& bullets = Player->bulletCount;
    bullets += count;
    // A reset wins over count, and the total never drops below 0: 2 with a count of -3 gives 0.
    // The prison mode is then told the new total, not the change.
    if (resetBullet) bullets = 0;
    if (bullets < 0) bullets = 0;
    ModeLinks::Prison().ChangeBullet(bullets);
}

void PlayerWeapons::ShootFruit() {
    if (!Player) return;
    // Checked before isCannotMove, so the hint to collect food appears even while the player is
    // held still.
    if (Player->bulletCount <= 0) {
        ModeLinks::Prison().ChangeBullet(0);
        framework::EventManager::Instance().Raise(MessageEvent("Collect Food", kRed));
        return;
    }
    if (Player->isCannotMove) return;
    const int kind = engine::Random::Range(0, Bullet::kBulletTypes);
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !hit_point) return;
    const engine::Transform* eye = camera->transform();
    engine::RaycastHit hit;
    // The ray starts at the camera, not the muzzle, so the shot goes where the view points. If
    // nothing is hit within kAimRange there is no target point, and the method returns before food
    // is spent.
    if (!engine::Physics::Raycast(eye->position(), eye->forward(), hit, kAimRange, layerMask)) return;
    const auto manager = GameManager::Instance();
    engine::GameObject* shot = manager ? manager->Pool.InstantiateBullet() : nullptr;
    if (shot) {
        shot->transform()->SetPosition(hit_point->position());
        // The direction runs from muzzle to hit point and is not normalised: muzzle (0,1,0) and
        // hit (0,1,10) give (0,0,10).
        if (Bullet* bullet = shot->GetComponent<Bullet>())
            bullet->SetInfo(kind, hit.point - hit_point->position());
    }
    ChangeBullet(-1, false);
}

void PlayerWeapons::OnTriggerEnter(engine::Collider* other) {
    PickWeapon(other);
    Attack(other);
}

void PlayerWeapons::PickWeapon(engine::Collider* other) {
    if (!other || !Player) return;
    engine::GameObject* go = other->gameObject();
    if (other->CompareTag(Tags::Weapon)) {
        // The pick-up vanishes on touch in every case, but only one with a marker not set as a
        // reward changes the weapon.
        go->SetActive(false);
        const Weapon* marker = go->GetComponent<Weapon>();
        if (marker && !marker->isReward) {
            SetShown(marker->other, false);
            ChangeWeapon(marker->WeaponType);
        }
        return;
    }
    if (!other->CompareTag(Tags::Bullet)) return;
    Ammobox* box = go->GetComponent<Ammobox>();
    // Compares enum values: None (0) and Spoon (1) are refused, while 2 to 5 take the food. The
    // box stays as it is when refused.
    if (Player->WeaponType > WeaponType::Spoon && box) {
        box->ToUp();
        ChangeBullet(1, false);
    } else {
        framework::EventManager::Instance().Raise(MessageEvent("Find the Bazooka", kRed));
    }
}

void PlayerWeapons::Attack(engine::Collider* other) {
    if (!other || !Player) return;
    const WeaponType t = Player->WeaponType;
    // Ordinary breakables yield to any weapon, the pickaxe ones to the pickaxe alone.
    const bool breaks = (other->CompareTag(Tags::ObjBreak) && t != WeaponType::None) ||
                        (other->CompareTag(Tags::ObjBreakPickAxe) && t == WeaponType::Pickaxe);
    if (!breaks) return;
    // Kept until EndAtk uses it; touching another breakable before then replaces the target.
    breakprocess = other->gameObject()->GetComponent<BreakProcess>();
    if (Player->playerAnimator) Player->playerAnimator->Attack();
}

} // namespace shell::Fennick_reskin
