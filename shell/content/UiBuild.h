#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

#include <string_view>

namespace shell::uibuild {

// Small helpers of the interface builders: a component's rectangle, stretched or placed.
inline engine::RectTransform* Rect(engine::Component* c) {
    return c->gameObject()->GetComponent<engine::RectTransform>();
}

inline void Stretch(engine::Component* c) {
    Rect(c)->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

// Anchored and pivoted at `anchor` of the parent, `offset` from it, `size` big.
inline void Place(engine::Component* c, engine::Vector2 anchor, engine::Vector2 offset,
                  engine::Vector2 size) {
    Rect(c)->SetLayout(anchor, anchor, anchor, offset, size);
}

// An image that only decorates: it takes no touches.
inline engine::Image* Decor(const char* name, engine::Transform* parent, std::string_view sprite,
                            engine::Color color) {
    engine::Image* image = engine::UIFactory::CreateImage(name, parent, sprite, color);
    image->raycastTarget = false;
    return image;
}

} // namespace shell::uibuild
