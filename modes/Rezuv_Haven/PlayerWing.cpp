/*
 * Switches the shared player in and out of flight, with the flag isUseWing deciding wing models,
 * HUD buttons and gravity together. UseWing flips the flag, SetInfo forces it off, and
 * OnChangeWings reads it to decide whether a model may show. Outfit changes arrive as events, and
 * only between OnEnable and OnDisable. Player, body and HUD are looked up on each call and may be
 * absent; whatever is present is still updated.
 */
#include "modes/Rezuv_Haven/PlayerWing.h"

#include "modes/Rezuv_Haven/HavenParts.h"
#include "modes/Rezuv_Haven/ui/IGRezuvHavenPanel.h"

#include "shell/game_event/OutFitChangeEvent.h"
#include "shell/manager/GameManager.h"
#include "shell/player/Player.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace Rezuv_Haven {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

shell::Fennick_reskin::Player* Owner(const PlayerWing& wing) {
    return wing.GetComponent<shell::Fennick_reskin::Player>();
}

} // namespace

void PlayerWing::OnEnable() {
    framework::EventManager::Instance().AddListener(this, &PlayerWing::OnOutFitChange);
}

void PlayerWing::OnDisable() {
    framework::EventManager::Instance().RemoveListener(this, &PlayerWing::OnOutFitChange);
}

void PlayerWing::UseWing() {
    isUseWing = !isUseWing;
    for (const auto& wing : listWings)
        SetActive(wing, isUseWing);
    shell::Fennick_reskin::Player* player = Owner(*this);
    if (player) player->isJump = false;
    if (IGRezuvHavenPanel* hud = Hud()) {
        SetActive(hud->btnJump, !isUseWing);
        SetActive(hud->btnMove, isUseWing);
    }
    if (player && player->rb) {
        player->rb->SetUseGravity(!isUseWing);
        // Speed is cleared on take-off only: with gravity off, nothing would pull back a jump or
        // fall still under way. Landing keeps the current speed.
        if (isUseWing) player->rb->SetVelocity({0, 0, 0});
    }
}

void PlayerWing::SetInfo() {
    // Cleared before OnChangeWings runs below, since that reads the flag.
    isUseWing = false;
    ActiveFalseAllWing();
    if (shell::Fennick_reskin::Player* player = Owner(*this); player && player->rb)
        player->rb->SetUseGravity(true);
    if (IGRezuvHavenPanel* hud = Hud()) {
        SetActive(hud->btnWingReward, true);
        SetActive(hud->btnMove, true);
        SetActive(hud->btnJump, true);
        SetActive(hud->btnWingMove, false);
    }
    const auto manager = shell::GameManager::Instance();
    if (!manager || !manager->PlayerProfile) return;
    if (const shell::AccessoryUnit* worn =
            manager->PlayerProfile->ShopProfile.GetProfileUsing(shell::AccessoryType::Premium))
        OnChangeWings(worn->ID);
}

void PlayerWing::ActiveFalseAllWing() {
    for (const auto& wing : listWings)
        SetActive(wing, false);
}

void PlayerWing::OnChangeWings(int id) {
    // With flight on and id 2, only the model at index 2 shows; an id outside the list hides them
    // all.
    for (std::size_t i = 0; i < listWings.size(); ++i)
        SetActive(listWings[i], isUseWing && static_cast<int>(i) == id);
}

void PlayerWing::OnOutFitChange(shell::OutFitChangeEvent& e) {
    if (e.type == shell::AccessoryType::Premium) OnChangeWings(e.id);
}

} // namespace Rezuv_Haven
