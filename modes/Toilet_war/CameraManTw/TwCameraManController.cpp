/*
 * Takes a camera man from locked in its zone to fighting beside the player. Entering the trigger
 * either unlocks it free or fills the ring, whose action shows a rewarded ad; both ways end in
 * OnRewardComplete, which hands it to the player as a follower. SetSave then starts its movement
 * and tells the other camera men to refresh their marks. In a fight, Attack runs one routine that
 * fires at TargetEnemy until it is dead, gone or the match stops, then asks for Move.
 */
#include "modes/Toilet_war/CameraManTw/TwCameraManController.h"

#include "modes/Toilet_war/CameraManTw/CameraManDamageable.h"
#include "modes/Toilet_war/CameraManTw/RadialProcess.h"
#include "modes/Toilet_war/CameraManTw/TwCameraManAnimator.h"
#include "modes/Toilet_war/CameraManTw/TwCameraManBehavior.h"
#include "modes/Toilet_war/Object/TWUnlock.h"
#include "modes/Toilet_war/TWMissile.h"
#include "modes/Toilet_war/ToiletWarController.h"
#include "modes/Toilet_war/UI/TWHealBarBoss.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/player/Player.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

namespace Toilet_war {
namespace {

using shell::AiState;
namespace Layers = shell::BuildConstants::Layers;

// Without a profile the unlock is not free, which leaves the ring and the ad.
bool FreeUnlock() {
    const auto* profile = unlock::Profile();
    return profile && profile->CameramanFree;
}

bool MatchPlaying() {
    const auto match = ToiletWarController::Instance();
    return match && match->toiletWarState == shell::ToiletWarState::Playing;
}

} // namespace

TwCameraManController::TwCameraManController() = default;
TwCameraManController::~TwCameraManController() = default;

void TwCameraManController::Awake() {
    Init();
    // Set once here; Init resets the ring but leaves its action alone.
    if (radialProcess) radialProcess->action = [this] { Action(); };
}

void TwCameraManController::Init() {
    behavior = std::make_unique<TwCameraManBehavior>(this);
    behavior->StartCalculating();
    if (Damageable) Damageable->Init(this);
    IsFree = FreeUnlock();
    if (radialProcess) radialProcess->Init();
    ShowLockMarks();
    if (healthBar) {
        healthBar->SetHealBar(static_cast<float>(Hp), static_cast<float>(MaxHp));
        healthBar->gameObject()->SetActive(false);
    }
    // Stays on the default layer while locked; OnRewardComplete moves it to the damageable one.
    gameObject()->layer = Layers::Default;
}

void TwCameraManController::ShowLockMarks() {
    if (helpGo) helpGo->SetActive(IsFree);
    if (radialProcess) radialProcess->gameObject()->SetActive(!IsFree);
}

void TwCameraManController::OnTickableEnabled() {
    shell::TwCameraManController::OnTickableEnabled();
    framework::EventManager::Instance().AddListener(this, &TwCameraManController::ResetInterface);
}

void TwCameraManController::OnTickableDisabled() {
    shell::TwCameraManController::OnTickableDisabled();
    framework::EventManager::Instance().RemoveListener(this, &TwCameraManController::ResetInterface);
}

void TwCameraManController::OnTickableUpdated(float dt) {
    shell::TwCameraManController::OnTickableUpdated(dt);
    if (behavior) behavior->Update(dt);
}

bool TwCameraManController::IsLocked() const {
    // The lock has no flag of its own: Idle means locked. Sending the brain back to Idle after the
    // unlock would make the zone trigger work again.
    return behavior && behavior->CurrentState == AiState::Idle;
}

// --- the unlock

void TwCameraManController::OnTriggerEnter(engine::Collider* other) {
    if (!IsLocked() || !unlock::IsPlayer(other)) return;
    // Read again on entry, because another camera man may have used up the free unlock since the
    // marks were last shown.
    IsFree = FreeUnlock();
    if (IsFree)
        OnRewardComplete();
    else if (radialProcess)
        radialProcess->SetIsFill(true);
}

void TwCameraManController::OnTriggerExit(engine::Collider* other) {
    if (!IsLocked() || !unlock::IsPlayer(other) || !radialProcess) return;
    // Progress is not kept: after 0.3 s the arc is down 210 degrees to 150, and leaving puts it
    // back to 360.
    radialProcess->SetIsFill(false);
    radialProcess->ResetProcess();
}

// A reward that comes after the camera man has gone does nothing (ShowRewarded's guard).
void TwCameraManController::Action() {
    unlock::ShowRewarded(this, [this] { OnRewardComplete(); });
}

void TwCameraManController::OnRewardComplete() {
    // A second reward (the ring filled again while the first ad played) finds it unlocked already and
    // must not take a second spot.
    if (!IsLocked()) return;
    // The free unlock is spent and saved at once, so it is not offered again.
    if (auto* profile = unlock::Profile(); profile && profile->CameramanFree) {
        profile->CameramanFree = false;
        profile->Save();
    }
    if (radialProcess) radialProcess->gameObject()->SetActive(false);
    const auto controller = shell::GameController::Instance();
    // This method does not change the brain's state itself; the lock ends when SetSave asks for
    // Move.
    if (shell::Fennick_reskin::Player* player = controller ? controller->player.get() : nullptr)
        player->SetAIFollow(this);
    gameObject()->layer = Layers::BotDamgeable;
}

void TwCameraManController::SetSave() {
    if (helpGo) helpGo->SetActive(false);
    if (basicZoneGreen) basicZoneGreen->SetActive(false);
    if (agent) agent->SetEnabled(true);
    if (behavior) behavior->ChangeState(AiState::Move);
    if (healthBar) healthBar->gameObject()->SetActive(true);
    // Raised last, since this camera man listens too: with Move already asked for, ResetInterface
    // should find it unlocked and not bring its marks back.
    TWCameraManFree e;
    framework::EventManager::Instance().Raise(e);
}

void TwCameraManController::ResetInterface(TWCameraManFree& /*e*/) {
    // Only those still waiting refresh their marks, swapping the help sign for the ring once the
    // free unlock is gone.
    if (!IsLocked()) return;
    IsFree = FreeUnlock();
    ShowLockMarks();
}

// --- fighting

TWTargetRef TwCameraManController::FindNearestTarget() {
    // The result is only returned; the caller has to store it in TargetEnemy before Attack can use
    // it.
    return Toilet_war::FindNearestTarget(transform(), rangeAttack, TargetLayer, kSearchColliders);
}

void TwCameraManController::Attack() {
    // Stopping the old routine first keeps a single one running, so the rate of fire does not
    // double.
    StopCoroutineAttack();
    crtAttack = StartCoroutine(AttackRoutine());
}

void TwCameraManController::StopCoroutineAttack() {
    if (crtAttack.IsRunning()) StopCoroutine(crtAttack);
    crtAttack = {};
}

void TwCameraManController::Die() {
    // Only asks for the state; IsDie goes by Hp, which is left unchanged here.
    if (behavior) behavior->ChangeState(AiState::Die);
}

// The target stays the one the attack began with, wherever the camera man walks meanwhile.
engine::IEnumerator TwCameraManController::AttackRoutine() {
    // Waiting first lets Attack store the handle in crtAttack before this routine can clear it.
    co_await engine::WaitForEndOfFrame{};
    for (;;) {
        if (TWIAttackTarget* target = TargetEnemy.get()) Face(target->GetTransform()->position());
        FireMissile();
        // Checked after each shot. If the target dies during the 1 s wait, the next pass fires
        // nothing, fails here and goes on to Move.
        if (TargetEnemy && !TargetEnemy->IsDie() && MatchPlaying()) {
            co_await engine::WaitForSeconds(kFireInterval);
            continue;
        }
        crtAttack = {}; // ends here: leaving Attack must not stop this running routine
        if (behavior) behavior->ChangeState(AiState::Move);
        co_return;
    }
}

void TwCameraManController::FireMissile() {
    TWIAttackTarget* target = TargetEnemy.get();
    if (!target || target->IsDie()) return;
    const auto manager = shell::GameManager::Instance();
    if (!manager) return;
    // Starts at the damageable's attack point, or at the camera man's own position without a
    // damageable.
    const engine::Vector3 from = Damageable ? Damageable->AttackPosition() : transform()->position();
    if (auto* missile = manager->Pool.InstantiateMissile<TWMissile>(from)) missile->SetInfo(TargetEnemy);
}

void TwCameraManController::Face(const engine::Vector3& at) {
    FaceLevel(transform(), at);
}

engine::Transform* TwCameraManController::GetTransform() {
    return transform();
}

shell::TWIDamageable* TwCameraManController::GetDamageable() {
    return Damageable.get();
}

engine::Transform* TwCameraManController::GetCenterTransform() {
    return transform();
}

} // namespace Toilet_war
