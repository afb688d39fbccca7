#pragma once
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

// Colours of a selectable's target graphic in each state (multiplied by `colorMultiplier`).
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

// Base of the controls: interactable or not (a canvas group above can lock it too), and the look of its
// target graphic (the graphic on its object unless set) as the pointer enters, presses and leaves.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Selectable() : UIBehaviour(UIKind::Selectable) {}

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Its own flag, the canvas groups above it, and being active and enabled.
    bool IsInteractable() const;

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Ref<Graphic> targetGraphic;

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    // Re-applies the look of the current state (after a change the control cannot see, such as a group).
    void RefreshState();

protected:
    void InternalAwake() override;
    void InternalEnable() override;
    void InternalDisable() override;

private:
    void ApplyState(SelectionState s);
    bool interactable_ = true;
    bool pointerInside_ = false, pointerDown_ = false;
    std::shared_ptr<Sprite> normalSprite_;
    bool normalSpriteKnown_ = false;
};

} // namespace engine
