/*
 * Gives a dimming layer its canvas order and image colour, with components found lazily through
 * EnsureCached.
 */
#include "framework/ui/UIBackground.h"

#include "framework/ui/UIElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace framework {

void UIBackground::Awake() {
    EnsureCached();
}

// The manager may lend a background out before the background's own Awake has run.
void UIBackground::EnsureCached() {
    if (cached_) return;
    cached_ = true;
    // References already assigned are kept; only empty ones are searched for.
    if (!uiElement) uiElement = GetComponent<UIElement>();
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    if (!bgImg) bgImg = GetComponentInChildren<engine::Image>(true);
    // Read before SetInfo can recolour the image, so later calls can return to it.
    if (bgImg) defaultColor = bgImg->color();
}

UIElement* UIBackground::Element() {
    EnsureCached();
    return uiElement.get();
}

void UIBackground::SetInfo(int sortingOrder) {
    EnsureCached();
    SetInfo(sortingOrder, defaultColor);
}

void UIBackground::SetInfo(int sortingOrder, engine::Color color) {
    EnsureCached();
    if (canvas) {
        // Without the override a nested canvas would keep its parent's order.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(sortingOrder);
    }
    if (bgImg) bgImg->SetColor(color);
}

} // namespace framework
