#pragma once
#include "modes/chase/props/IMorphable.h"

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace chase {

// A piece of furniture on a chase map that one character at a time (the player or a bot) can hide in.
// A hidden character stands at `morphPosition`, is no potential target of the monsters, and comes out at
// `exitPoint`. Listed in the map controller's hideObjects.
class HideObject : public engine::Behaviour, public IMorphable {
public:
    // --- authored
    engine::Ref<engine::Transform> morphPosition;
    engine::Ref<engine::Transform> exitPoint;
    engine::Ref<engine::Animator> animator;  // triggers "Open" and "Close"
    engine::Ref<engine::GameObject> HideImg; // shown while free and the player is in reach

    bool isPlayerInside = false;
    bool isMorphing = false;
    engine::Ref<engine::GameObject> currentInteractor;
    engine::Ref<Talvenor::FirstPersonController> playerController;

    bool CanHide() const override { return !isPlayerInside; }
    bool IsMorphing() const override { return isMorphing; }
    bool IsCurrentInteractorHidden() const override { return isPlayerInside && currentInteractor; }
    void Interact(engine::GameObject* interactingObject, Talvenor::FirstPersonController* controller,
                  bool isMorphAction) override;
    bool IsTransformHidden(const engine::Transform* target) const override;
    void animOpen() override;
    void animClose() override;

    // Where a bot leaving goes: the exit point, or beside the prop without one.
    engine::Vector3 GetExitPosition() const;

private:
    void Morph();
    void ExitMorph();
};

} // namespace chase
