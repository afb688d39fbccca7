/*
 * Works out how a control should look from its interactable flag and the pointer, and paints that
 * look on the target graphic. The pointer handlers record press and hover in two flags and call
 * RefreshState, which derives the state afresh and passes it to ApplyState. The state itself is
 * not stored, so a lock imposed from above shows at the next refresh.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // Drops a press in progress, so that unlocking the control before the button is released does
    // not show it as Pressed.
    if (!on) pointerDown_ = false;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order of the tests is the priority. A press dragged off the control still reads Pressed,
    // because pointerDown_ is tested before pointerInside_ and leaving clears only the latter.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::RefreshState() {
    ApplyState(currentSelectionState());
}

void Selectable::ApplyState(SelectionState s) {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    switch (transition) {
    case Transition::ColorTint: {
        Color c = colors.normalColor;
        switch (s) {
        case SelectionState::Normal:
            c = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
        }
        const float m = colors.colorMultiplier;
        // The multiplier scales alpha as well as colour: an alpha of 0.5 with a multiplier of 2
        // gives 1.
        g->CrossFadeColor({c.r * m, c.g * m, c.b * m, c.a * m}, colors.fadeDuration, true, true);
        break;
    }
    case Transition::SpriteSwap: {
        auto* img = dynamic_cast<Image*>(g);
        if (!img) break;
        // Captured once, before the first swap; after that the image may be holding one of the
        // state sprites.
        if (!normalSpriteKnown_) {
            normalSprite_ = img->sprite();
            normalSpriteKnown_ = true;
        }
        // A state without a sprite of its own falls back to the normal one.
        std::shared_ptr<Sprite> sp = normalSprite_;
        if (s == SelectionState::Highlighted && spriteState.highlightedSprite)
            sp = spriteState.highlightedSprite;
        if (s == SelectionState::Pressed && spriteState.pressedSprite) sp = spriteState.pressedSprite;
        if (s == SelectionState::Selected && spriteState.selectedSprite) sp = spriteState.selectedSprite;
        if (s == SelectionState::Disabled && spriteState.disabledSprite) sp = spriteState.disabledSprite;
        img->SetSprite(sp);
        break;
    }
    case Transition::None:
    case Transition::Animation:
        break;
    }
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    pointerDown_ = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // Unlike the press, the release does not ask IsInteractable, so a control locked in mid-press
    // still clears its flag.
    if (e.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    RefreshState();
}

void Selectable::InternalAwake() {
    UIBehaviour::InternalAwake();
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::InternalEnable() {
    UIBehaviour::InternalEnable();
    RefreshState();
}

void Selectable::InternalDisable() {
    UIBehaviour::InternalDisable();
    // Cleared so that the refresh in the next InternalEnable does not start from a stale press or
    // hover.
    pointerDown_ = pointerInside_ = false;
    // A disabled control shows its normal look, as when it was authored.
    ApplyState(SelectionState::Normal);
}

} // namespace engine
