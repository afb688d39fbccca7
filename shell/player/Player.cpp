/*
 * Carries the shared player through a run: Awake gathers the sibling parts, Start calls SetInfo,
 * and SetInfo puts flags, health, weapon and camera target back to a fresh start, also when a
 * replay asks for it. Die sets isDie, which blocks further deaths and blows, and its variant with
 * a popup type hands over to the UI; Revive, Retry or SetInfo clear the flag again. Attack finds a
 * target, hits it and locks itself for a moment. The other methods deal with ladders, the laundry
 * box, camera-man allies and what the toilet-war mode asks of a target.
 */
#include "shell/player/Player.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/datas/BuildConstants.h"
#include "shell/datas/CameramanPoints.h"
#include "shell/datas/TrackingEvent.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/ModeLinks.h"
#include "shell/manager/UIManager.h"
#include "shell/player/CanNotSkipPanel.h"
#include "shell/player/CheckPointSkipUi.h"
#include "shell/player/Damageable.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/player/PlayerBooster.h"
#include "shell/player/PlayerDamageable.h"
#include "shell/player/PlayerHealth.h"
#include "shell/player/PlayerJetpack.h"
#include "shell/player/PlayerMove.h"
#include "shell/player/PlayerOutFit.h"
#include "shell/player/PlayerSfx.h"
#include "shell/player/PlayerWeapons.h"
#include "shell/player/ReviveUi.h"
#include "shell/player/RunningMode.h"
#include "shell/player/TwCameraManController.h"
#include "shell/ui/FloatingJoystick.h"
#include "shell/ui/LosePanel.h"

#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

#include <array>
#include <limits>

namespace shell::Fennick_reskin {
namespace {

void FillJoystick(engine::Ref<Joystick>& joystick) {
    if (joystick) return;
    if (const auto ui = UIManager::Instance()) joystick = ui->floatingJoystick.get();
}

template <class T> void Fill(engine::Ref<T>& part, const engine::Component* self) {
    // A reference that is already set wins; the lookup only fills empty ones.
    if (!part) part = self->GetComponent<T>();
}

TWIAttackTarget* AttackTargetOf(const engine::GameObject* go) {
    if (!go) return nullptr;
    // Walks the components and casts each one, because a target is recognised by the interface it
    // implements, not by one concrete component class.
    for (const auto& c : go->components())
        if (auto* target = dynamic_cast<TWIAttackTarget*>(c.get())) return target;
    return nullptr;
}

} // namespace

void Player::Awake() {
    FindParts();
    DontDestroyOnLoad(gameObject());
}

void Player::FindParts() {
    FillJoystick(Joystick);
    Fill(playerMove, this);
    Fill(rb, this);
    Fill(playerHealth, this);
    Fill(playerBooster, this);
    Fill(playerJetpack, this);
    Fill(playerDamageable, this);
    Fill(playerAnimator, this);
    Fill(Damageable, this);
    Fill(plyaerOutFit, this);
    Fill(playerWeapons, this);
    if (!cameramanPoints) cameramanPoints = GetComponentInChildren<BuildConstants::CameramanPoints>();
}

void Player::Start() {
    SetInfo();
}

void Player::Update() {
    // Applied every frame, so code that changes CarryItemType need not tell the animator itself.
    if (playerAnimator) playerAnimator->Carry(CarryItemType);
}

void Player::SetUseJoystick(bool on) {
    if (playerMove) playerMove->useJoystick = on;
}

// Must stay repeatable: Start runs it once and the lose popup's replay runs it again on the same
// player.
void Player::SetInfo() {
    bulletCount = 0;
    isDie = isCannotMove = isAttack = false;

    if (playerAnimator) playerAnimator->SetIDle();
    if (playerBooster) playerBooster->SetInfo();
    ModeLinks::RezuvHaven().PlayerWingSetInfo();
    // Comes before the weapon choice below, which can therefore replace the weapon set here.
    ResetBazooKa();
    if (playerWeapons) {
        if (RunningMode() == GameType::WuzzleRezuv)
            playerWeapons->SetWeapon();
        else
            playerWeapons->ReSetWeapon();
    }

    if (Damageable) {
        Damageable->HasSheild = false;
        // Health is written directly, so acTakeDamage is not told about the refill; Revive below
        // goes through the counter and does tell it.
        Damageable->HPCur = Damageable->HP;
        // One more listener per call; Die runs once per death, so the repeats are harmless.
        Damageable->acDie.AddListener(this, [this] { OnDamageableDie(); });
    }

    if (const auto rig = FollowPlayer::Instance()) rig->SetTarget(pointLookAt.get());
    FillJoystick(Joystick);
    if (playerDamageable) playerDamageable->playerController = this;
}

void Player::Retry() {
    SetUseJoystick(true);
    isCannotMove = false;
    isDie = false;
}

void Player::Teleport(const engine::Vector3& at, const engine::Quaternion* rotation) {
    engine::Rigidbody* body = rb.get();
    if (body) body->SetIsKinematic(true);
    // A null rotation keeps the current facing.
    if (rotation) transform()->SetRotation(*rotation);
    transform()->SetPosition(at);
    if (body) {
        body->SetIsKinematic(false);
        body->SetVelocity(engine::Vec3::zero);
    }
}

void Player::Die(PopupType popupType) {
    // Several hits can arrive during one death; the first one decides which popup opens.
    if (isDie) return;
    isCannotMove = false;
    isDie = true;
    // Movement is stopped by switching the joystick off, not by isCannotMove, which is cleared
    // just above. Revive, Retry and the delayed lose panel switch it back on.
    SetUseJoystick(false);
    if (playerAnimator) playerAnimator->Die();
    PlayPlayerSfx(SoundName::SfxDie);
    OpenPopup(popupType);
}

void Player::OpenPopup(PopupType popupType) {
    const auto ui = UIManager::Instance();
    switch (popupType) {
    case PopupType::Revive:
        if (ui && ui->reviveUi) ui->reviveUi->SetInfo();
        return;
    case PopupType::Skip:
        if (ui && ui->checkPointSkipUi) ui->checkPointSkipUi->SetInfo();
        return;
    case PopupType::NoSkip:
        // Shown directly, without the 2 s delay that the revive path's sibling, the skip popup,
        // gets from OpenLater.
        if (ui && ui->canNotSkipPanel && !ui->canNotSkipPanel->isTrigger) ui->canNotSkipPanel->Show();
        return;
    case PopupType::Lose: {
        // At the prison's checkpoint 18 its own lose popup is the only one; a fall in another mode never
        // opens it (nor stops time), whatever checkpoint the prison saved.
        const GameType mode = RunningMode();
        // DieLose is asked only in the prison mode. If it answers true the general panel is not
        // scheduled, but the death is still counted and tracked below.
        const bool prisonPopup = mode == GameType::WuzzleRezuv && ModeLinks::Prison().DieLose();
        if (!prisonPopup) StartCoroutine(OpenLosePanelLater());
        if (mode == GameType::WuzzleRezuv || mode == GameType::Skarrow) {
            ++deathsAtCurrentCheckpoint;
            framework::TrackingManager::TrackEvent(TrackingEvent::die_at_check_point,
                                                   std::to_string(currentCheckpointID),
                                                   std::string(EnumName(mode)));
        }
        return;
    }
    case PopupType::None:
        return;
    }
}

engine::IEnumerator Player::OpenLosePanelLater() {
    co_await engine::WaitForSeconds(3);
    if (const auto ui = UIManager::Instance(); ui && ui->LosePanel)
        ui->LosePanel->SetInfo(GameType::ColorRun);
    // Undoes the joystick switch made by Die even when there is no panel to show; isDie stays set
    // until Retry, Revive or SetInfo clears it.
    SetUseJoystick(true);
}

// The same death without a popup: the caller decides what follows, and the joystick setting is
// left as it was.
void Player::Die() {
    if (isDie) return;
    isCannotMove = false;
    isDie = true;
    if (playerAnimator) playerAnimator->Die();
    PlayPlayerSfx(SoundName::SfxDie);
}

void Player::Revive() {
    SetUseJoystick(true);
    // Refills the counter and reports a full share of 1 to acTakeDamage.
    if (Damageable) Damageable->Revive();
    if (playerAnimator) playerAnimator->SetIDle();
    isDie = false;
    isCannotMove = false;
    // Trap contacts stay off until a shield's end, a booster reset or a popup re-arms them.
    if (playerHealth) playerHealth->isTrigger = false;
}

void Player::Attack() {
    if (isDie || isAttack) return;
    // Locks out further blows until the second of the two delayed calls below releases it; the
    // swing and its sound play even if nothing is in reach.
    isAttack = true;
    if (playerAnimator) playerAnimator->Attack();
    PlayPlayerSfx(SoundName::SfxAttack);
    enemyTarget = FindEnemyTarget();
    if (enemyTarget) {
        // The blow lands in the same call that starts the animation. A target without a damage
        // receiver is left unhurt.
        if (TWIDamageable* receiver = enemyTarget->GetDamageable()) receiver->TakeDamage(1, nullptr, false);
    }
    // Cleared at once so that no pointer to a target that may be destroyed later is kept between
    // blows.
    enemyTarget = nullptr;
    // One blow every 0.5 s at most, in two real-time halves.
    engine::Tweens::DelayedCall(0.25f, [this] {
        engine::Tweens::DelayedCall(0.25f, [this] { isAttack = false; }).SetLink(this);
    }).SetLink(this);
}

TWIAttackTarget* Player::FindEnemyTarget() {
    std::array<engine::Collider*, 2> found{};
    const engine::Vector3 self = transform()->position();
    const int n =
        engine::Physics::OverlapSphereNonAlloc(self + engine::Vector3(0.5f, 0, 0), 2, found, layerMaskAttack);
    TWIAttackTarget* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < n; ++i) {
        engine::Collider* c = found[static_cast<std::size_t>(i)];
        const float d = engine::Distance(c->transform()->position(), self);
        // Distance is measured from the player, not from the sphere's centre. With targets at 1.5
        // and then 0.8 the second replaces the first; at equal distance the first one found stays.
        if (d >= bestDistance) continue;
        TWIAttackTarget* target = AttackTargetOf(c->gameObject());
        // The collider may sit on a child, so the object holding its rigidbody is searched as
        // well.
        if (!target && c->attachedRigidbody()) target = AttackTargetOf(c->attachedRigidbody()->gameObject());
        // The player is a target itself and may lie inside its own sphere. Rejected candidates
        // leave bestDistance untouched, so a dead enemy close by does not hide a living one behind
        // it.
        if (!target || target == this || target->IsDie()) continue;
        best = target;
        bestDistance = d;
    }
    return best;
}

void Player::PickUpLadder(engine::GameObject* ladder) {
    if (isCarryingLadder || !ladder) return;
    carriedLadder = ladder;
    isCarryingLadder = true;
    ladder->transform()->SetParent(ladderHoldPoint.get(), false);
    // The real ladder is switched off while carried, and the animator's own ladder object is shown
    // in its place.
    ladder->SetActive(false);
    if (playerAnimator) playerAnimator->SetLadder(true);
    ladder->transform()->SetLocalRotation(engine::Euler(0, -180, 0));
    CarryItemType = CarryItemType::Ladder;
}

void Player::PlaceLadder(engine::GameObject* ladder) {
    // Does nothing unless a ladder is being carried, so a repeated call cannot place one twice.
    if (!isCarryingLadder || !ladder) return;
    carriedLadder = ladder;
    isCarryingLadder = false;
    ladder->SetActive(true);
    ladder->transform()->SetParent(nullptr, true);
    if (playerAnimator) playerAnimator->SetLadder(false);
    CarryItemType = CarryItemType::None;
}

void Player::OpenBoxLaundryRoom(engine::GameObject* box) {
    // The answer may come after the player is gone, so the callback holds a checked reference
    // instead of plain this.
    const engine::Ref<Player> self(this);
    ModeLinks::Prison().DoOpenBox(box, [self](bool isPickAxe) {
        if (!self) return;
        if (isPickAxe) {
            if (self->playerWeapons) self->playerWeapons->ChangeWeapon(WeaponType::Pickaxe);
            return;
        }
        // A trapped box obeys the same flag as trap contacts: after Revive, while isTrigger is
        // off, it does not kill.
        const bool canBeHurt =
            !self->isCannotMove && !self->isDie && self->playerHealth && self->playerHealth->isTrigger;
        if (canBeHurt) self->Die(PopupType::Revive);
    });
}

void Player::ResetBazooKa() {
    ModeLinks::Prison().ChangeBullet(0);
    const auto manager = GameManager::Instance();
    if (manager && manager->PlayerProfile && manager->PlayerProfile->RezuvPrisonProfile.checkPoint == 23 &&
        playerWeapons)
        playerWeapons->ChangeWeapon(WeaponType::None);
}

void Player::ShowNamePlayer() {
    if (_textName) _textName->SetActive(true);
}

void Player::SetAIFollow(TwCameraManController* ai) {
    if (!ai || !cameramanPoints) return;
    Toilet_war::CameraManTw::TWPoint* slot = cameramanPoints->GetPoint();
    // Without a spot the ally keeps its old one and its protection.
    if (!slot) return;
    ai->twPoint = slot;
    ai->IsProtected = false;
    ai->SetSave();
    // Ally and spot point at each other, so both ends have to be changed together.
    slot->cameraManAI = ai;
}

bool Player::IsOnBlock() const {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(transform()->position(), engine::Vec3::down, hit, 3,
                                  engine::Physics::AllLayers))
        return false;
    // Looks at the first collider within 3 units below, so a fixed block covered by something else
    // does not count.
    return hit.collider && hit.collider->CompareTag(BuildConstants::Tags::FixedBlock);
}

engine::Transform* Player::GetTransform() {
    return transform();
}

TWIDamageable* Player::GetDamageable() {
    // Hands out playerDamageable, not the Damageable counter that SetInfo refills; the two are
    // separate components.
    return playerDamageable.get();
}

bool Player::CheckRevive() {
    engine::Debug::LogError("Player.CheckRevive is not implemented");
    return false;
}

float Player::GetSpeedMove() {
    engine::Debug::LogError("Player.GetSpeedMove is not implemented");
    return 0;
}

engine::Transform* Player::GetCenterTransform() {
    engine::Debug::LogError("Player.GetCenterTransform is not implemented");
    return nullptr;
}

bool Player::GetShield() {
    // Without a health part the player counts as unshielded.
    return playerHealth && playerHealth->IsShielded();
}

void Player::UpdateHp() {
    // The bar is drawn from playerConfig.hp, not from the counter's HPCur.
    if (playerHealth) playerHealth->SetHeathBar(playerConfig.hp);
}

} // namespace shell::Fennick_reskin
