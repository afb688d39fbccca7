/*
 * Decides what the player's touches do: traps kill, the destination wins, and lava slows the
 * player and drains hp. Trigger contacts are filtered by CanBeHurt; lava arrives as collisions and
 * is tracked in a list of accepted contacts. The first contact applies the slow and starts the
 * drain, and leaving the last one undoes both. Speed and hp live in the player's config, which the
 * boosters also rewrite, so the slow must be applied again after a speed reload while contacts
 * remain.
 */
#include "shell/player/PlayerHealth.h"

#include "shell/datas/BuildConstants.h"
#include "shell/game_event/PlayerDieEvent.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/ModeLinks.h"
#include "shell/player/Damageable.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/player/PlayerMove.h"
#include "shell/player/RunningMode.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

#include <algorithm>

namespace shell::Fennick_reskin {
namespace Tags = BuildConstants::Tags;

namespace {

// The tag may sit on the touched collider or on the collision's object; either one counts.
bool IsLava(const engine::Collision& c) {
    return (c.collider && c.collider->CompareTag(Tags::Lava)) ||
           (c.gameObject() && c.gameObject()->CompareTag(Tags::Lava));
}

} // namespace

void PlayerHealth::Awake() {
    if (!player) player = GetComponent<Player>();
}

bool PlayerHealth::CanBeHurt() const {
    return player && !player->isCannotMove && !player->isDie && isTrigger;
}

void PlayerHealth::OnTriggerEnter(engine::Collider* other) {
    if (!other || !CanBeHurt()) return;
    // The counter's shield blocks only this first touch; OnTriggerStay does not look at it.
    if (player->Damageable && player->Damageable->HasSheild) return;
    if (other->CompareTag(Tags::Trap)) {
        player->Die(PopupType::Revive);
    } else if (other->CompareTag(Tags::TrapTele)) {
        player->Die(PopupType::Skip);
    } else if (other->CompareTag(Tags::GroundDie)) {
        // A second entry during the wait must not make a second fall.
        if (!_groundDieRoutine.IsRunning()) _groundDieRoutine = StartCoroutine(GroundDie());
    } else if (other->CompareTag(Tags::Destination)) {
        Win();
    }
}

// Catches a player already standing in a trap when protection ends, since no new enter event comes
// then. The ground death and the destination react to entering only.
void PlayerHealth::OnTriggerStay(engine::Collider* other) {
    // The stay rules ignore the counter's shield.
    if (!other || !CanBeHurt()) return;
    if (other->CompareTag(Tags::Trap))
        player->Die(PopupType::Revive);
    else if (other->CompareTag(Tags::TrapTele))
        player->Die(PopupType::Skip);
}

void PlayerHealth::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsLava(collision) || !player || player->isCannotMove || player->isDie) return;
    // The shield booster turns isTrigger off, so the shielded flag is tested too: a shielded
    // player still enters lava and drains slowly. With isTrigger off and no shield, the contact is
    // not accepted.
    if (!isTrigger && !_isShielded) return;
    LavaEntry(collision.collider);
}

void PlayerHealth::OnCollisionExit(const engine::Collision& collision) {
    // No state tests here: a contact accepted earlier must be released even if the player has
    // since died or been blocked. LavaExit ignores contacts that were never accepted.
    if (IsLava(collision)) LavaExit(collision.collider);
}

// The countdown stops at once so it cannot run out during the half second of falling. The player
// is looked up again after the wait because it may be gone by then.
engine::IEnumerator PlayerHealth::GroundDie() {
    ModeLinks::ColorRun().PauseCountdown();
    co_await engine::WaitForSeconds(0.5f);
    if (!player) co_return;
    player->Die(PopupType::Lose);
    player->isCannotMove = true;
    player->isMove = false;
    PlayerDieEvent e;
    framework::EventManager::Instance().Raise(e);
}

void PlayerHealth::Win() {
    if (player->playerAnimator) {
        player->playerAnimator->Moving(false);
        player->playerAnimator->Jump(false);
        player->playerAnimator->SetWin(true);
        player->playerAnimator->SetIDle();
    }
    // With the joystick switched off, PlayerMove no longer steers, so nothing there would brake
    // the body; its motion is cleared here.
    if (player->rb) player->rb->SetVelocity(engine::Vec3::zero);
    if (player->playerMove) {
        player->playerMove->ResetDirtoZero();
        player->playerMove->useJoystick = false;
    }
    RaiseGameWinEvent();
}

void PlayerHealth::RaiseGameWinEvent() {
    // Created on the first win and raised again on later ones.
    if (!gameWinEvent) gameWinEvent = std::make_unique<GameWinEvent>();
    framework::EventManager::Instance().Raise(*gameWinEvent);
    ModeLinks::ColorRun().PauseCountdown();
}

void PlayerHealth::SetBarParentActive(bool on) {
    if (!_healthBar) return;
    if (engine::Transform* parent = _healthBar->transform()->parent()) parent->gameObject()->SetActive(on);
}

// The player is in lava while any accepted contact lasts: the slow is applied once and undone once, and
// one drain runs at most.
void PlayerHealth::LavaEntry(engine::Collider* lava) {
    // Contacts whose collider is gone are dropped first, or they would make this entry look like a
    // second one and skip the slow and the drain.
    std::erase_if(_lavaContacts, [](const engine::Ref<engine::Collider>& c) { return !c; });
    if (std::find(_lavaContacts.begin(), _lavaContacts.end(), lava) != _lavaContacts.end()) return;
    _lavaContacts.emplace_back(lava);
    // Crossing from one lava collider to another must not slow twice. With speed 6 and 50 percent,
    // the first contact gives 3, a second leaves it at 3, and leaving both gives 6 again.
    if (_lavaContacts.size() > 1) return;
    _isInsideLava = true;
    if (!_isPauseDrain) SetBarParentActive(true);
    // A hide timer from an earlier exit would otherwise be left running into this visit.
    if (_disableRoutine.IsRunning()) StopCoroutine(_disableRoutine);
    player->playerConfig.speed *= SlowFactor();
    if (!_drainRoutine.IsRunning()) _drainRoutine = StartCoroutine(Drain(RunningMode()));
}

void PlayerHealth::LavaExit(engine::Collider* lava) {
    const auto it = std::find(_lavaContacts.begin(), _lavaContacts.end(), lava);
    if (it == _lavaContacts.end()) return;
    _lavaContacts.erase(it);
    // A collider that vanished sends no exit of its own that could be matched, so it is cleared
    // here and cannot hold the slow on.
    std::erase_if(_lavaContacts, [](const engine::Ref<engine::Collider>& c) { return !c; });
    if (!_lavaContacts.empty()) return;
    _isInsideLava = false;
    _disableRoutine = StartCoroutine(HideBarLater(3));
    // At 100 percent slow the factor is 0, and the division is left out.
    if (player && SlowFactor() != 0) player->playerConfig.speed /= SlowFactor();
    if (_drainRoutine.IsRunning()) StopCoroutine(_drainRoutine);
    _drainRoutine = {};
}

void PlayerHealth::SlowIfInLava() {
    if (player && !_lavaContacts.empty()) player->playerConfig.speed *= SlowFactor();
}

engine::IEnumerator PlayerHealth::HideBarLater(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Tested again after the wait, since the player may have stepped back into lava.
    if (!_isInsideLava) SetBarParentActive(false);
}

// Ends at once outside the lava mode, where lava only slows. With the default values a step each
// 0.2 s takes 2 hp, so 100 hp last about 10 seconds, or about 40 when shielded at 0.5 hp a step.
engine::IEnumerator PlayerHealth::Drain(GameType gameType) {
    if (gameType != GameType::LavaMode) co_return;
    const auto manager = GameManager::Instance();
    // The mode's configured hp stands for a full bar here, while SetHeathBar measures against
    // maxHp.
    const float startHp =
        manager ? manager->GameConfig.playerConfigCollection.GetPlayerConfig(GameType::LavaMode).hp : 0.f;
    while (player && player->playerConfig.hp > 0) {
        while (_isPauseDrain)
            co_await engine::NextFrame;
        // The pause may last many frames, so the player is tested again before its config is
        // touched.
        if (!player) co_return;
        // Read before the bar changes, as the starting point of the animation.
        const float previous = _healthBar ? _healthBar->fillAmount() : 1.f;
        float& hp = player->playerConfig.hp;
        hp -= _isShielded ? _drainHPShield : _drainHP;
        const float fill = startHp > 0 ? std::max(hp, 0.f) / startHp : 0.f;
        if (_healthBar) _healthBar->SetFillAmount(fill);
        ShowDrainedHealth(previous, fill);
        if (hp <= 0) {
            hp = 0;
            // The handle is emptied before the game ends, so a LavaExit reached from there finds
            // no drain to stop.
            _drainRoutine = {};
            ModeLinks::Lava().EndGame(false);
        }
        co_await engine::WaitForSeconds(0.2f);
    }
}

// Without a player or with a maxHp of 0 the bar is shown empty, which avoids dividing by zero.
void PlayerHealth::SetHeathBar(float hp) {
    const float maxHp = player ? player->playerConfig.maxHp : 0.f;
    if (_healthBar) _healthBar->SetFillAmount(maxHp > 0 ? hp / maxHp : 0.f);
}

void PlayerHealth::ShowHealthBar(bool show) {
    if (_healthBarObj) _healthBarObj->SetActive(show);
}

void PlayerHealth::ShowYouTxt(bool show) {
    if (_YouTxt) _YouTxt->SetActive(show);
}

void PlayerHealth::ResetHealthBar() {
    _isPauseDrain = false;
    if (_healthBar) _healthBar->SetFillAmount(1);
    SetBarParentActive(false);
}

// Puts the bar back to its old fill and slides it to the new one. The 0.2 s equals the wait
// between drain steps, so successive steps join into one movement.
void PlayerHealth::ShowDrainedHealth(float previousFillAmount, float newFillAmount) {
    if (!_healthBar) return;
    _healthBar->SetFillAmount(previousFillAmount);
    engine::TweenFillAmount(_healthBar.get(), newFillAmount, 0.2f).SetEase(engine::Ease::OutCubic);
}

// Stops a pending GroundDie as well as the lava routines. The emptied handles let the IsRunning
// tests start new ones, while the contact list stays, so a later exit still gives the speed back.
void PlayerHealth::StopAllRoutinesInlava() {
    StopAllCoroutines();
    _drainRoutine = {};
    _disableRoutine = {};
    _groundDieRoutine = {};
}

} // namespace shell::Fennick_reskin
