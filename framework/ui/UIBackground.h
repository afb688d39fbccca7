#pragma once
#include "engine/core/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Canvas;
class Image;
} // namespace engine

namespace framework {

class UIElement;

// A dimming image drawn just below a visible panel. Lent out by the UI manager; shown and hidden through
// its own element's animations.
class UIBackground : public engine::Behaviour {
public:
    engine::Ref<UIElement> uiElement;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Image> bgImg;
    engine::Color defaultColor = engine::Color::black();

    void Awake() override;
    // Draws at `sortingOrder` in the authored colour, or in `color`.
    void SetInfo(int sortingOrder);
    void SetInfo(int sortingOrder, engine::Color color);
    // The background's own element; the manager may need it before this component has woken.
    UIElement* Element();

private:
    void EnsureCached();
    bool cached_ = false;
};

} // namespace framework
