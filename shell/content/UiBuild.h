#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

#include <string>
#include <string_view>

namespace shell::uibuild {

// Small helpers of the interface builders: a component's rectangle, stretched or placed; cards, labels
// and buttons.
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

// A centred plate of `size` that takes no taps.
inline engine::Image* Card(const char* name, engine::Transform* parent, engine::Vector2 size,
                           engine::Color color = engine::Color::FromHex(0x2B3A67FF)) {
    engine::Image* card = engine::UIFactory::CreateImage(name, parent, "UISprite", color);
    card->raycastTarget = false;
    Place(card, {0.5f, 0.5f}, {0, 0}, size);
    return card;
}

inline engine::Text* Label(const char* name, engine::Transform* parent, std::string text, int fontSize,
                           engine::Vector2 offset, engine::Vector2 size) {
    engine::Text* tx = engine::UIFactory::CreateText(name, parent, std::move(text), fontSize);
    tx->alignment = engine::TextAnchor::MiddleCenter;
    tx->SetColor(engine::Color::white());
    tx->raycastTarget = false;
    Place(tx, {0.5f, 0.5f}, offset, size);
    return tx;
}

// A button pinned at `anchor` of its parent, `offset` from it, that calls `onClick` on `owner`.
template <class Fn>
engine::Button* PinnedButton(const char* name, engine::Transform* parent, const char* label,
                             engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size,
                             engine::Object* owner, Fn onClick) {
    engine::Button* b = engine::UIFactory::CreateButton(name, parent, label);
    Place(b, anchor, offset, size);
    b->onClick.AddListener(owner, std::move(onClick));
    return b;
}

// A button centred on its parent at `offset` that calls `onClick` on `owner`.
template <class Fn>
engine::Button* ActionButton(const char* name, engine::Transform* parent, const char* label,
                             engine::Vector2 offset, engine::Vector2 size, engine::Object* owner,
                             Fn onClick) {
    return PinnedButton(name, parent, label, {0.5f, 0.5f}, offset, size, owner, std::move(onClick));
}

// An image that only decorates: it takes no touches.
inline engine::Image* Decor(const char* name, engine::Transform* parent, std::string_view sprite,
                            engine::Color color) {
    engine::Image* image = engine::UIFactory::CreateImage(name, parent, sprite, color);
    image->raycastTarget = false;
    return image;
}

} // namespace shell::uibuild
