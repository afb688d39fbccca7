#pragma once
#include "modes/chase/props/IMorphable.h"

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace chase {

// The box the chase player carries (a child of the player, inactive until used). Using a box booster drops
// it on the player's spot with the player inside; leaving puts the player back where it got in.
class CartonBox : public engine::Behaviour, public IMorphable {
public:
    engine::Ref<engine::Transform> morphPosition; // authored: where the player stands inside
    engine::Ref<engine::Animator> animator;

    bool isPlayerInside = false;
    bool isMorphing = false;
    engine::Ref<engine::GameObject> currentInteractor;
    engine::Ref<Talvenor::FirstPersonController> playerController;
    engine::Vector3 _lastPosition{0, 0, 0};
    engine::Quaternion _lastRotation{1, 0, 0, 0};

    bool CanHide() const override { return !isPlayerInside; }
    bool IsMorphing() const override { return isMorphing; }
    bool IsCurrentInteractorHidden() const override { return isPlayerInside && currentInteractor; }
    void Interact(engine::GameObject* interactingObject, Talvenor::FirstPersonController* controller,
                  bool isMorphAction) override;
    bool IsTransformHidden(const engine::Transform* target) const override;
    void animOpen() override;
    void animClose() override;

private:
    void Morph();
    void ExitMorph();
};

} // namespace chase
