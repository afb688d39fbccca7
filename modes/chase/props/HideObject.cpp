/*
 * Puts a character into a piece of furniture and lets it out again. Morph moves it to the hiding
 * spot and marks it hidden with the map controller; ExitMorph undoes both and frees the place.
 * Bots and the player share this path, but the hide and exit events are raised only for a
 * character with a FirstPersonController.
 */
#include "modes/chase/props/HideObject.h"

#include "modes/chase/MapTungTungController.h"
#include "modes/chase/player/FirstPersonController.h"

#include "shell/game_event/PlayerExitEvent.h"
#include "shell/game_event/PlayerHideEvent.h"

#include "framework/core/EventManager.h"

#include "engine/core/Log.h"

namespace chase {
namespace {
void SetHidden(engine::Transform* target, bool isHidden) {
    if (const auto map = MapTungTungController::Instance()) map->SetTargetHidden(target, isHidden);
}
} // namespace

engine::Vector3 HideObject::GetExitPosition() const {
    if (exitPoint) return exitPoint->position();
    // The offset follows the world axes, not the prop's rotation: a prop at (4, 0, 2) gives (5, 0,
    // 3).
    return transform()->position() + engine::Vector3(1, 0, 1);
}

void HideObject::Morph() {
    // Checked before anything moves, so without a hiding spot the character keeps its place and
    // stays visible to the monsters.
    if (!morphPosition) {
        engine::Debug::LogError("HideObject " + gameObject()->name + ": morphPosition is null!");
        isPlayerInside = isMorphing = false;
        return;
    }
    isPlayerInside = isMorphing = true;
    engine::GameObject* who = currentInteractor.get();
    if (playerController) {
        playerController->ResetVerticalVelocity();
        if (who->GetComponent<Talvenor::FirstPersonController>())
            framework::EventManager::Instance().Raise(shell::PlayerHideEvent{});
    }
    who->transform()->SetPositionAndRotation(morphPosition->position(), morphPosition->rotation());
    SetHidden(who->transform(), true);
    if (HideImg) HideImg->SetActive(false);
    animClose();
}

void HideObject::ExitMorph() {
    if (!currentInteractor) {
        engine::Debug::LogWarning("HideObject " + gameObject()->name + ": No interactor to exit morph");
        isPlayerInside = isMorphing = false;
        return;
    }
    isPlayerInside = isMorphing = false;
    engine::GameObject* who = currentInteractor.get();
    SetHidden(who->transform(), false);
    // Without an exit point the character isn't moved here and stays where it stood.
    if (exitPoint) who->transform()->SetPositionAndRotation(exitPoint->position(), exitPoint->rotation());
    if (who->GetComponent<Talvenor::FirstPersonController>())
        framework::EventManager::Instance().Raise(shell::PlayerExitEvent{});
    if (HideImg) HideImg->SetActive(true);
    animOpen();
    // The place is released only after the last use of the character; a second exit then just logs
    // the warning.
    currentInteractor = nullptr;
}

} // namespace chase
