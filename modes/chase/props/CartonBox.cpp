/*
 * Moves the player into the carried box and back out. Morph records the player's pose before
 * changing it, and ExitMorph restores that pose, so the two work as a pair.
 */
#include "modes/chase/props/CartonBox.h"

#include "modes/chase/MapTungTungController.h"
#include "modes/chase/player/FirstPersonController.h"

#include "engine/core/Log.h"

namespace chase {

void CartonBox::Morph() {
    gameObject()->SetActive(true);
    // currentInteractor must be set before this runs, as it is used without a check.
    engine::Transform* who = currentInteractor->transform();
    _lastPosition = who->position();
    _lastRotation = who->rotation();
    isPlayerInside = isMorphing = true;
    // Drops any fall or jump speed, so it isn't carried into the box.
    if (playerController) playerController->ResetVerticalVelocity();
    transform()->SetPosition(_lastPosition);
    if (morphPosition) who->SetPosition(morphPosition->position());
}

void CartonBox::ExitMorph() {
    if (!currentInteractor) {
        engine::Debug::LogWarning("CartonBox: No interactor to exit morph");
        isPlayerInside = isMorphing = false;
        return;
    }
    isPlayerInside = isMorphing = false;
    engine::GameObject* who = currentInteractor.get();
    if (const auto map = MapTungTungController::Instance()) map->SetTargetHidden(who->transform(), false);
    who->transform()->SetPositionAndRotation(_lastPosition, _lastRotation);
    engine::Debug::Log("CartonBox: " + who->name + " exited morph");
    gameObject()->SetActive(false);
    // Cleared last, since the steps above still need the character; a repeated exit then ends at
    // the warning.
    currentInteractor = nullptr;
}

} // namespace chase
