#include "modes/chase/player/TalvenorInputs.h"

#include "modes/chase/ChaseText.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <cmath>

namespace chase::Talvenor {
using text::Bool;
using text::Vec;

void TalvenorInputs::ExitMorphInput(bool newExitMorphState) {
    if (!newExitMorphState) return;
    exitMorph = true;
    engine::Debug::Log("ExitMorphInput set: exitMorph={0}, Time={1}", Bool(exitMorph), engine::Time::time());
}

void TalvenorInputs::PushInput(bool newPushState) {
    push = newPushState;
    engine::Debug::Log("PushInput set: push={0}, Time={1}", Bool(push), engine::Time::time());
}

void TalvenorInputs::OnDestroy() {
    move = look = {0, 0};
    jump = sprint = kick = morph = exitMorph = push = false;
}

void UICanvasControllerInput::VirtualMoveInput(engine::Vector2 v) {
    if (talvenorInputs) talvenorInputs->MoveInput(v);
}

void UICanvasControllerInput::VirtualLookInput(engine::Vector2 lookDirection) {
    engine::Debug::Log("VirtualLookInput: {0}, Sensitivity: {1}", Vec(lookDirection), lookSensitivity);
    engine::Vector2 adjusted = lookDirection * lookSensitivity;
    // The dead zone is on the horizontal only.
    if (std::abs(adjusted.x) < 0.001f) adjusted.x = 0;
    engine::Debug::Log("Adjusted Look Direction: {0}", Vec(adjusted));
    if (talvenorInputs) talvenorInputs->LookInput(adjusted);
}

void UICanvasControllerInput::VirtualJumpInput(bool v) {
    if (talvenorInputs) talvenorInputs->JumpInput(v);
}
void UICanvasControllerInput::VirtualSprintInput(bool v) {
    if (talvenorInputs) talvenorInputs->SprintInput(v);
}
void UICanvasControllerInput::VirtualKickInput(bool v) {
    if (talvenorInputs) talvenorInputs->KickInput(v);
}
void UICanvasControllerInput::VirtualMorphInput(bool v) {
    if (talvenorInputs) talvenorInputs->MorphInput(v);
}
void UICanvasControllerInput::VirtualPushInput(bool v) {
    if (talvenorInputs) talvenorInputs->PushInput(v);
}

void UICanvasControllerInput::VirtualExitMorphInput(bool v) {
    engine::Debug::Log("VirtualExitMorphInput called: value={0}, Time={1}", Bool(v), engine::Time::time());
    if (!v || !talvenorInputs) return;
    talvenorInputs->ExitMorphInput(true);
    talvenorInputs->ExitMorphInput(false);
}

} // namespace chase::Talvenor
