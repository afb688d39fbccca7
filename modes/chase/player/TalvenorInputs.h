#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace chase::Talvenor {

// The chase player's input state: one move and one look vector and a flag per action. The input-action
// layer, the HUD's on-screen controls and the player itself write it; flags are levels that stay set until
// the player uses them.
class TalvenorInputs : public engine::Behaviour {
public:
    engine::Vector2 move{0, 0}; // x right, y forward
    engine::Vector2 look{0, 0}; // x yaw, y pitch
    bool jump = false;
    bool sprint = false; // no one reads it: the chase player has no sprint
    bool kick = false;
    bool morph = false;
    bool exitMorph = false;
    bool push = false;
    bool analogMovement = false; // authored: the move vector's length scales the walking speed

    // --- the input-action layer's callbacks
    void OnMove(engine::Vector2 value) { MoveInput(value); }
    void OnLook(engine::Vector2 value) { LookInput(value); }
    void OnJump(bool pressed) { JumpInput(pressed); }
    void OnSprint(bool pressed) { SprintInput(pressed); }
    void OnKick(bool pressed) { KickInput(pressed); }
    void OnMorph(bool pressed) { MorphInput(pressed); }
    void OnExitMorph(bool pressed) { ExitMorphInput(pressed); }
    void OnPush(bool pressed) { PushInput(pressed); }

    // --- setters
    void MoveInput(engine::Vector2 v) { move = v; }
    void LookInput(engine::Vector2 v) { look = v; }
    void JumpInput(bool v) { jump = v; }
    void SprintInput(bool v) { sprint = v; }
    void KickInput(bool v) { kick = v; }
    void MorphInput(bool v) { morph = v; }
    // Only a press counts: a release never clears a pending leave; the player clears it once used.
    void ExitMorphInput(bool newExitMorphState);
    void PushInput(bool newPushState);

    void OnDestroy() override;
};

// The HUD's on-screen controls, bound to these methods by the HUD.
class UICanvasControllerInput : public engine::Behaviour {
public:
    engine::Ref<TalvenorInputs> talvenorInputs;
    float lookSensitivity = 0.5f;

    void VirtualMoveInput(engine::Vector2 v);
    void VirtualLookInput(engine::Vector2 lookDirection);
    void VirtualJumpInput(bool v);
    void VirtualSprintInput(bool v);
    void VirtualKickInput(bool v);
    void VirtualMorphInput(bool v);
    void VirtualPushInput(bool v);
    void VirtualExitMorphInput(bool v);

private:
    TalvenorInputs* Inputs();
};

} // namespace chase::Talvenor
