#pragma once
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Runs its onClick listeners when pressed and released on it with the primary pointer, while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;
    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks it from code (as an authored submit would), if it is interactable.
    void Press();
};

} // namespace engine
