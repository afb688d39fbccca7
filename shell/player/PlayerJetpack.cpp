/*
 * Flies the player up or down while a hold is active. The hold calls set a direction flag and
 * Update turns it into vertical speed each frame, leaving sideways motion to PlayerMove. The
 * jetpack's BoosterEvent keeps IsUseJetpack current for the animation, and the separate button
 * pair sets isFlying, which PlayerMove::Fly reads.
 */
#include "shell/player/PlayerJetpack.h"

#include "shell/player/Player.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace shell::Fennick_reskin {

void PlayerJetpack::Awake() {
    if (!player) player = GetComponent<Player>();
}

void PlayerJetpack::OnEnable() {
    framework::EventManager::Instance().AddListener(this, &PlayerJetpack::OnUseBooster);
}

void PlayerJetpack::OnDisable() {
    framework::EventManager::Instance().RemoveListener(this, &PlayerJetpack::OnUseBooster);
}

void PlayerJetpack::Start() {
    if (player) player->isFlying = false;
    _isMovingUp = _isMovingDown = false;
}

void PlayerJetpack::OnUseBooster(BoosterEvent& e) {
    if (e.boosterType != BoosterType::jetpack) return;
    if (e.use) {
        IsUseJetpack = true;
        return;
    }
    // If the booster ends while a button is held, the flags must drop here, or Update would go on
    // driving the body.
    _isMovingUp = _isMovingDown = false;
    IsUseJetpack = false;
}

void PlayerJetpack::SetVertical(float y) {
    if (!player || !player->rb) return;
    engine::Vector3 v = player->rb->velocity();
    v.y = y;
    player->rb->SetVelocity(v);
}

// Rewriting the speed each frame keeps gravity from building up during a hold. The jump force
// serves directly as speed: a value of 5 moves at 5 up or -5 down.
void PlayerJetpack::Update() {
    if (!player) return;
    if (_isMovingUp)
        SetVertical(player->playerConfig.jumpForce);
    else if (_isMovingDown)
        SetVertical(-player->playerConfig.jumpForce);
}

void PlayerJetpack::OnMoveUpHoldStart() {
    _isMovingUp = true;
    SetVertical(0);
}

void PlayerJetpack::OnMoveUpHoldEnd() {
    _isMovingUp = false;
    // Stops the climb at once instead of letting it coast; if down is still held, the next Update
    // takes over.
    SetVertical(0);
}

void PlayerJetpack::OnMoveDownHoldStart() {
    _isMovingDown = true;
    SetVertical(0);
}

void PlayerJetpack::OnMoveDownHoldEnd() {
    _isMovingDown = false;
    SetVertical(0);
}

void PlayerJetpack::OnButtonDown() {
    if (player) player->isFlying = true;
}

void PlayerJetpack::OnButtonUp() {
    if (player) player->isFlying = false;
}

} // namespace shell::Fennick_reskin
