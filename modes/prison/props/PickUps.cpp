/*
 * Pick-ups, boosts and triggers that change what the player holds or can do. They work mostly
 * through fields of the player (`jumpState`, `isFlying`, `WeaponType`) and by showing or hiding
 * HUD buttons. BoostPad passes the player's step on to the jetpack and double jump controls, and
 * both boosts end by themselves: JetPack counts down in Update, the double jump through a delayed
 * call.
 */
#include "modes/prison/props/PickUps.h"

#include "modes/prison/PrisonManagers.h"
#include "modes/prison/course/PrisonSave.h"
#include "modes/prison/props/Sensor.h"
#include "modes/prison/ui/ButtonController.h"

#include "shell/manager/UIManager.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/player/PlayerWeapons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace prison::Fennick_reskin {
namespace {

// Does nothing while no HUD is registered.
void ShowOpenButton(bool show, engine::GameObject* box) {
    if (ButtonController* hud = ButtonController::Registered()) hud->ShowOpenBoxLaundryRoom(show, box);
}

} // namespace

void BoxPickAxe::OnTriggerEnter(engine::Collider* other) {
    if (!isOpened && PlayerOf(other, gameObject()->name)) ShowOpenButton(true, gameObject());
}

// Does not look at `isOpened`, so leaving also clears the button of a box opened meanwhile.
void BoxPickAxe::OnTriggerExit(engine::Collider* other) {
    if (PlayerOf(other, gameObject()->name)) ShowOpenButton(false, nullptr);
}

// Hides one lid per frame, so three lids take three frames. The callback follows 0.2 s later, the
// effects 0.1 s after that.
engine::IEnumerator BoxPickAxe::DoOpenBox(std::function<void(bool)> callback) {
    for (const engine::Ref<engine::GameObject>& lid : lids) {
        Shown(lid, false);
        co_await engine::NextFrame;
    }
    isOpened = true;
    co_await engine::WaitForSeconds(kCallbackDelay);
    // Passes true for the pickaxe and false for the trap; what follows from it is up to the
    // caller. The test matters because calling an empty std::function throws.
    if (callback) callback(isPickAxe);
    co_await engine::WaitForSeconds(kEffectDelay);
    for (const engine::Ref<engine::GameObject>& fx : EffectExplosion)
        Shown(fx, true);
    Shown(ItemInBox, false);
    ShowOpenButton(false, nullptr);
}

void JackPackBoost::CreateJackPack() {
    Shown(jetPack, true);
    Shown(timeLoad, true);
    const auto ui = UIManager::Instance();
    if (ui && ui->ButtonController) Shown(ui->ButtonController->btnJetPack, true);
}

void JetPack::Update() {
    shell::Fennick_reskin::Player* player = SharedPlayer();
    // The effects follow the flight; comparing first means SetActive is called only when the state
    // changes.
    for (const engine::Ref<engine::GameObject>& fx : listeffect)
        if (player && fx && fx->activeSelf() != player->isFlying) fx->SetActive(player->isFlying);
    // Counts only while this component is updated, and OnEnable fills it up again, so each
    // activation gets the full `timeToDestroy`.
    remaining_ -= engine::Time::deltaTime();
    if (remaining_ > 0) return;
    const auto ui = UIManager::Instance();
    if (ui && ui->ButtonController) Shown(ui->ButtonController->btnJetPack, false);
    // Has to be cleared here: once the object is inactive, this Update no longer runs to end the
    // flight.
    if (player) player->isFlying = false;
    gameObject()->SetActive(false);
}

void DoubleJumpBoost::DounbleJump() {
    shell::Fennick_reskin::Player* player = SharedPlayer();
    if (!player) return;
    player->jumpState = shell::Fennick_reskin::JumpState::Double;
    const engine::Ref<shell::Fennick_reskin::Player> who(player);
    // Holds the player by Ref, since the player may be gone when the time is up.
    engine::Tweens::DelayedCall(timeToReturnState, [who] {
        if (who) who->jumpState = shell::Fennick_reskin::JumpState::Single;
    }).SetLink(this);
}

void ShieldBoost::Start() {
    if (btnCreateShield) btnCreateShield->onClick.AddListener(this, [this] { CreateShield(); });
}

void TriggerSetNoneWeapon::OnTriggerEnter(engine::Collider* other) {
    shell::Fennick_reskin::Player* player = PlayerOf(other, gameObject()->name);
    // An unarmed player leaves the trigger in place; it is used up only by one who carries a
    // weapon.
    if (!player || player->WeaponType == shell::WeaponType::None) return;
    if (player->playerWeapons) player->playerWeapons->ChangeWeapon(shell::WeaponType::None);
    gameObject()->SetActive(false);
}

} // namespace prison::Fennick_reskin

namespace prison {

void ResetBazoka::OnTriggerEnter(engine::Collider* other) {
    shell::Fennick_reskin::Player* player = Fennick_reskin::PlayerOf(other, gameObject()->name);
    if (!player) return;
    // Set directly as well, so the weapon is cleared even when the player has no `playerWeapons`.
    player->WeaponType = shell::WeaponType::None;
    if (player->playerWeapons) player->playerWeapons->ChangeWeapon(shell::WeaponType::None);
    if (player->playerAnimator) player->playerAnimator->SetBazoka(shell::WeaponType::None);
}

// Either boost may be unset, and the pad then gives only the other. It has no used-up state, so
// each entry starts them again.
void BoostPad::OnTriggerEnter(engine::Collider* other) {
    if (!Fennick_reskin::PlayerOf(other, gameObject()->name)) return;
    if (jetPack) jetPack->CreateJackPack();
    if (doubleJump) doubleJump->DounbleJump();
}

} // namespace prison
