#pragma once
#include "modes/chase/props/IMorphable.h"

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <string>

namespace chase {

// What the furniture and the carton box share: one occupant at a time, the enter and leave requests with
// their refusals, and the door's "Open" and "Close" triggers. Each says how it takes a character in and
// lets it out.
class MorphableProp : public engine::Behaviour, public IMorphable {
public:
    engine::Ref<engine::Transform> morphPosition; // authored: where the occupant stands inside
    engine::Ref<engine::Animator> animator;       // triggers "Open" and "Close"

    bool isPlayerInside = false; // occupied (by the player or a bot)
    bool isMorphing = false;     // set and cleared with isPlayerInside
    engine::Ref<engine::GameObject> currentInteractor;
    engine::Ref<Talvenor::FirstPersonController> playerController; // null for a bot

    bool CanHide() const override { return !isPlayerInside; }
    bool IsMorphing() const override { return isMorphing; }
    bool IsCurrentInteractorHidden() const override { return isPlayerInside && currentInteractor; }
    void Interact(engine::GameObject* interactingObject, Talvenor::FirstPersonController* controller,
                  bool isMorphAction) override;
    bool IsTransformHidden(const engine::Transform* target) const override;
    void animOpen() override;
    void animClose() override;

protected:
    // How the warnings name the prop ("HideObject <name>" or "CartonBox").
    virtual std::string Label() const = 0;
    virtual void Morph() = 0;
    virtual void ExitMorph() = 0;
};

} // namespace chase
