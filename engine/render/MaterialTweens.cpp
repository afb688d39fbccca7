/*
 * Builds tweens from pairs of small functions, one reading a material value and one writing it
 * back. Both capture a weak pointer and lock it on each call, so a running tween does not prolong
 * the material's life; after its end the reader returns a neutral value and the writer does
 * nothing.
 */
#include "engine/render/MaterialTweens.h"

#include "engine/tween/Tweens.h"

#include <string>

namespace engine {

Tweener TweenColor(const std::shared_ptr<Material>& m, const Color& endValue, float duration) {
    std::weak_ptr<Material> w = m;
    return Tweens::To(
        [w] {
            auto p = w.lock();
            return p ? p->color() : Color::clear();
        },
        [w](Color c) {
            if (auto p = w.lock()) p->SetColor(c);
        },
        endValue, duration);
}

// "_Color" works here too, since GetColor and SetColor route it to the main colour. A property not
// set yet reads as clear, and the first write creates it.
Tweener TweenColor(const std::shared_ptr<Material>& m, const Color& endValue, std::string_view property,
                   float duration) {
    std::weak_ptr<Material> w = m;
    // The lambdas outlive this call, so they need their own string rather than a view of the
    // caller's characters.
    std::string name(property);
    return Tweens::To(
        [w, name] {
            auto p = w.lock();
            return p ? p->GetColor(name) : Color::clear();
        },
        [w, name](Color c) {
            if (auto p = w.lock()) p->SetColor(name, c);
        },
        endValue, duration);
}

Tweener TweenFade(const std::shared_ptr<Material>& m, float endAlpha, float duration) {
    std::weak_ptr<Material> w = m;
    return Tweens::ToAlpha(
        [w] {
            auto p = w.lock();
            return p ? p->color() : Color::clear();
        },
        [w](Color c) {
            if (auto p = w.lock()) p->SetColor(c);
        },
        endAlpha, duration);
}

Tweener TweenFloat(const std::shared_ptr<Material>& m, float endValue, std::string_view property,
                   float duration) {
    std::weak_ptr<Material> w = m;
    std::string name(property);
    return Tweens::To(
        [w, name] {
            auto p = w.lock();
            return p ? p->GetFloat(name) : 0.f;
        },
        [w, name](float v) {
            // Going through SetFloat also keeps the decoded blend and depth-write state in step
            // while the value moves.
            if (auto p = w.lock()) p->SetFloat(name, v);
        },
        endValue, duration);
}

Tweener TweenOffset(const std::shared_ptr<Material>& m, const Vector2& endValue, float duration) {
    std::weak_ptr<Material> w = m;
    return Tweens::To(
        [w] {
            auto p = w.lock();
            return p ? p->mainTextureOffset() : Vector2(0);
        },
        [w](Vector2 v) {
            if (auto p = w.lock()) p->SetMainTextureOffset(v);
        },
        endValue, duration);
}

} // namespace engine
