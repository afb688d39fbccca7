/*
 * Holds the chase player's action flags and feeds them from the on-screen controls. Each control
 * call finds the player's TalvenorInputs through Inputs() and hands its value to the matching
 * setter; look input is scaled and filtered on the way. While no player can be found, a press is
 * dropped, not queued.
 */
#include "modes/chase/player/TalvenorInputs.h"

#include "modes/chase/ChaseText.h"

#include "shell/manager/GameController.h"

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

// Unlike ExitMorphInput, this follows the control both ways, so a release clears the flag.
void TalvenorInputs::PushInput(bool newPushState) {
    push = newPushState;
    engine::Debug::Log("PushInput set: push={0}, Time={1}", Bool(push), engine::Time::time());
}

void TalvenorInputs::OnDestroy() {
    move = look = {0, 0};
    jump = sprint = kick = morph = exitMorph = push = false;
}

// The HUD is built before the chase player, so the player's inputs are found at the first press.
TalvenorInputs* UICanvasControllerInput::Inputs() {
    // The lookup runs only while the reference is empty and can still end in null, so callers test
    // the result.
    if (!talvenorInputs)
        if (const auto controller = shell::GameController::Instance();
            controller && controller->chaseModePlayer)
            talvenorInputs = controller->chaseModePlayer->GetComponent<TalvenorInputs>();
    return talvenorInputs.get();
}

void UICanvasControllerInput::VirtualMoveInput(engine::Vector2 v) {
    if (TalvenorInputs* in = Inputs()) in->MoveInput(v);
}

void UICanvasControllerInput::VirtualLookInput(engine::Vector2 lookDirection) {
    engine::Debug::Log("VirtualLookInput: {0}, Sensitivity: {1}", Vec(lookDirection), lookSensitivity);
    // The dead zone applies after scaling: at a sensitivity of 0.5, a horizontal 0.001 becomes
    // 0.0005 and is zeroed, while 0.004 becomes 0.002 and passes.
    engine::Vector2 adjusted = lookDirection * lookSensitivity;
    // The dead zone is on the horizontal only.
    if (std::abs(adjusted.x) < 0.001f) adjusted.x = 0;
    engine::Debug::Log("Adjusted Look Direction: {0}", Vec(adjusted));
    if (TalvenorInputs* in = Inputs()) in->LookInput(adjusted);
}

void UICanvasControllerInput::VirtualJumpInput(bool v) {
    if (TalvenorInputs* in = Inputs()) in->JumpInput(v);
}
void UICanvasControllerInput::VirtualSprintInput(bool v) {
    if (TalvenorInputs* in = Inputs()) in->SprintInput(v);
}
void UICanvasControllerInput::VirtualKickInput(bool v) {
    if (TalvenorInputs* in = Inputs()) in->KickInput(v);
}
void UICanvasControllerInput::VirtualMorphInput(bool v) {
    if (TalvenorInputs* in = Inputs()) in->MorphInput(v);
}
void UICanvasControllerInput::VirtualPushInput(bool v) {
    if (TalvenorInputs* in = Inputs()) in->PushInput(v);
}

void UICanvasControllerInput::VirtualExitMorphInput(bool v) {
    engine::Debug::Log("VirtualExitMorphInput called: value={0}, Time={1}", Bool(v), engine::Time::time());
    TalvenorInputs* in = Inputs();
    if (!v || !in) return;
    // exitMorph is still true after both calls, because ExitMorphInput returns at once on false.
    in->ExitMorphInput(true);
    in->ExitMorphInput(false);
}

} // namespace chase::Talvenor
