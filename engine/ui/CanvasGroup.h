#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Fades, locks and lets pointers through a whole branch: `alpha` multiplies into every graphic below,
// `interactable` false makes the selectables below non-interactable, `blocksRaycasts` false lets pointers
// pass through the graphics below. Groups above count too unless `ignoreParentGroups`.
class CanvasGroup : public UIBehaviour {
public:
    CanvasGroup() : UIBehaviour(UIKind::CanvasGroup) {}

    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on);

    // Product of the alphas of the enabled groups on and above the object (stops at an ignoring group).
    static float EffectiveAlpha(const GameObject* go);
    // False when an enabled group on or above the object is not interactable.
    static bool AllowsInteraction(const GameObject* go);
    // False when an enabled group on or above the object does not block raycasts.
    static bool AllowsRaycasts(const GameObject* go);

protected:
    void InternalEnable() override;
    void InternalDisable() override;

private:
    void InteractionChanged();
    float alpha_ = 1;
    bool interactable_ = true, blocksRaycasts_ = true, ignoreParentGroups_ = false;
};

} // namespace engine
