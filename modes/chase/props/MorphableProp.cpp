/*
 * Gates the enter and leave requests on a prop, recording who asked before it hands the change
 * itself to the subclass hooks Morph and ExitMorph, so that the hooks and the hidden-target query
 * can read currentInteractor.
 */
#include "modes/chase/props/MorphableProp.h"

#include "modes/chase/player/FirstPersonController.h"

#include "engine/core/Log.h"

namespace chase {

void MorphableProp::Interact(engine::GameObject* interactingObject,
                             Talvenor::FirstPersonController* controller, bool isMorphAction) {
    if (!interactingObject) {
        engine::Debug::LogWarning(Label() + ": Interacting object is null");
        return;
    }
    // Refused before the fields below are written, so a second character cannot replace the
    // recorded occupant.
    if (isMorphAction && isPlayerInside) {
        engine::Debug::LogWarning(Label() + ": Cannot hide, already occupied");
        return;
    }
    currentInteractor = interactingObject;
    playerController = controller;
    if (isMorphAction) {
        if (!isMorphing) Morph();
    } else if (isPlayerInside || isMorphing) {
        ExitMorph();
    }
}

bool MorphableProp::IsTransformHidden(const engine::Transform* target) const {
    return IsCurrentInteractorHidden() && target && currentInteractor->transform() == target;
}

void MorphableProp::animOpen() {
    if (animator) animator->SetTrigger("Open");
}

void MorphableProp::animClose() {
    if (animator) animator->SetTrigger("Close");
}

} // namespace chase
