/*
 * Holds a graphic's colour and tint and bumps its version only when one really changes, so caching
 * renderers are not invalidated by repeated values.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Graphic::SetColor(Color c) {
    if (color_ == c) return;
    color_ = c;
    Changed();
}

void Graphic::SetTint(Color c) {
    if (tint_ == c) return;
    tint_ = c;
    Changed();
}

void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha) {
    // Replaces the tint instead of blending with it; without useAlpha the current tint alpha is
    // kept.
    SetTint({target.r, target.g, target.b, useAlpha ? target.a : tint_.a});
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) {
    SetTint({tint_.r, tint_.g, tint_.b, alpha});
}

Color Graphic::drawColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}

// For changes that affect both the drawing and the requested sizes.
void Graphic::LayoutChanged() {
    Changed();
    UISystem::NotifyLayoutInputChanged();
}

} // namespace engine
