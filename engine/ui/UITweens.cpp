/*
 * Builds ready-made tweens for UI objects, pairing a getter with a setter and handing both to the
 * tween library. Drive is the common path: it rejects a null target, holds the object through a
 * weak Ref and sets it as the tween's target. The public functions differ mainly in the property
 * they read and write. The alpha fade of a Graphic repeats Drive's steps by hand because it goes
 * through Tweens::ToAlpha. Snapping acts on the value being written, never on the end value given
 * to the tween.
 */
#include "engine/ui/UITweens.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

namespace engine {
namespace {

// True means the caller must stop: the error is logged under the tween's name and an empty Tweener
// is returned.
bool Missing(const void* p, const char* what) {
    if (p) return false;
    Debug::LogError("{0}: the target is null", what);
    return true;
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
float Snap(float v, bool snapping) {
    return snapping ? std::round(v) : v;
}
Vector2 Snap(Vector2 v, bool snapping) {
    return snapping ? glm::round(v) : v;
}

// A tween on `obj` that reads and writes it through a weak handle: its target may be changed or cleared
// later (SetTarget), and the tween must still never touch the object once it is destroyed.
template <class T, class V, class Get, class Set>
Tweener Drive(T* obj, const char* what, Get get, Set set, V endValue, float duration) {
    if (Missing(obj, what)) return {};
    const Ref<T> ref(obj);
    // Both closures below copy this handle, so neither holds a raw pointer that could outlive the
    // object.
    return Tweens::To(
               [ref, get]() -> V {
                   // Looked up again on every read; once the object is gone the tween gets a
                   // default V, and the setter below writes nothing.
                   T* o = ref.get();
                   return o ? get(*o) : V{};
               },
               [ref, set](V v) {
                   if (T* o = ref.get()) set(*o, v);
               },
               endValue, duration)
        .SetTarget(obj);
}

} // namespace

Tweener TweenFade(CanvasGroup* group, float endAlpha, float duration) {
    return Drive(
        group, "TweenFade", [](CanvasGroup& g) { return g.alpha(); },
        [](CanvasGroup& g, float a) { g.SetAlpha(a); }, endAlpha, duration);
}

Tweener TweenFade(Graphic* graphic, float endAlpha, float duration) {
    // Drive uses one type V for both the property and the end value. Here the property is a whole
    // Color and the end value a float, so the null test, weak handle and target are written out.
    if (Missing(graphic, "TweenFade")) return {};
    const Ref<Graphic> ref(graphic);
    return Tweens::ToAlpha([ref] { return ref ? ref->color() : Color{}; },
                           [ref](Color c) {
                               if (ref) ref->SetColor(c);
                           },
                           endAlpha, duration)
        .SetTarget(graphic);
}

Tweener TweenColor(Graphic* graphic, const Color& endValue, float duration) {
    return Drive(
        graphic, "TweenColor", [](Graphic& g) { return g.color(); },
        [](Graphic& g, Color c) { g.SetColor(c); }, endValue, duration);
}

// The end value is held to 0..1, so a request for 1.5 runs to 1 over the full duration. Values on
// the way are passed on as the tween computes them.
Tweener TweenFillAmount(Image* image, float endValue, float duration) {
    return Drive(
        image, "TweenFillAmount", [](Image& i) { return i.fillAmount(); },
        [](Image& i, float v) { i.SetFillAmount(v); }, Mathf::Clamp01(endValue), duration);
}

// With snapping, an end value of (10.4, 20.6) comes to rest at (10, 21).
Tweener TweenAnchorPos(RectTransform* rect, const Vector2& endValue, float duration, bool snapping) {
    return Drive(
        rect, "TweenAnchorPos", [](RectTransform& r) { return r.anchoredPosition(); },
        [snapping](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(Snap(v, snapping)); }, endValue,
        duration);
}

Tweener TweenAnchorPosX(RectTransform* rect, float endValue, float duration, bool snapping) {
    return Drive(
        rect, "TweenAnchorPosX", [](RectTransform& r) { return r.anchoredPosition().x; },
        [snapping](RectTransform& r, float x) {
            // y is read afresh at each write, so another tween or a direct call can move y while
            // this one runs. Only x is rounded.
            r.SetAnchoredPosition({Snap(x, snapping), r.anchoredPosition().y});
        },
        endValue, duration);
}

// The counterpart of TweenAnchorPosX: x is read back at each write and left unrounded, so the two
// can run together on one rectangle.
Tweener TweenAnchorPosY(RectTransform* rect, float endValue, float duration, bool snapping) {
    return Drive(
        rect, "TweenAnchorPosY", [](RectTransform& r) { return r.anchoredPosition().y; },
        [snapping](RectTransform& r, float y) {
            r.SetAnchoredPosition({r.anchoredPosition().x, Snap(y, snapping)});
        },
        endValue, duration);
}

Tweener TweenSizeDelta(RectTransform* rect, const Vector2& endValue, float duration, bool snapping) {
    return Drive(
        rect, "TweenSizeDelta", [](RectTransform& r) { return r.sizeDelta(); },
        [snapping](RectTransform& r, Vector2 v) { r.SetSizeDelta(Snap(v, snapping)); }, endValue, duration);
}

Tweener TweenNormalizedPos(ScrollRect* scroll, const Vector2& endValue, float duration, bool snapping) {
    return Drive(
        scroll, "TweenNormalizedPos", [](ScrollRect& s) { return s.normalizedPosition(); },
        [snapping](ScrollRect& s, Vector2 v) { s.SetNormalizedPosition(Snap(v, snapping)); }, endValue,
        duration);
}

// Drives one axis through its own accessors, so no vertical position is read or written here;
// snapping rounds as in TweenNormalizedPos.
Tweener TweenHorizontalNormalizedPos(ScrollRect* scroll, float endValue, float duration, bool snapping) {
    return Drive(
        scroll, "TweenHorizontalNormalizedPos",
        [](ScrollRect& s) { return s.horizontalNormalizedPosition(); },
        [snapping](ScrollRect& s, float v) { s.SetHorizontalNormalizedPosition(Snap(v, snapping)); },
        endValue, duration);
}

Tweener TweenVerticalNormalizedPos(ScrollRect* scroll, float endValue, float duration, bool snapping) {
    return Drive(
        scroll, "TweenVerticalNormalizedPos", [](ScrollRect& s) { return s.verticalNormalizedPosition(); },
        [snapping](ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(Snap(v, snapping)); }, endValue,
        duration);
}

} // namespace engine
