#include "engine/ui/UITweens.h"

#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

namespace engine {
namespace {

bool Missing(const void* p, const char* what) {
    if (p) return false;
    Debug::LogError("{0}: the target is null", what);
    return true;
}

float Snap(float v, bool snapping) {
    return snapping ? std::round(v) : v;
}
Vector2 Snap(Vector2 v, bool snapping) {
    return snapping ? glm::round(v) : v;
}

} // namespace

Tweener DOFade(CanvasGroup* group, float endAlpha, float duration) {
    if (Missing(group, "DOFade")) return {};
    return DOTween::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, endAlpha,
                       duration)
        .SetTarget(group);
}

Tweener DOFade(Graphic* graphic, float endAlpha, float duration) {
    if (Missing(graphic, "DOFade")) return {};
    return DOTween::ToAlpha([graphic] { return graphic->color(); },
                            [graphic](Color c) { graphic->SetColor(c); }, endAlpha, duration)
        .SetTarget(graphic);
}

Tweener DOColor(Graphic* graphic, const Color& endValue, float duration) {
    if (Missing(graphic, "DOColor")) return {};
    return DOTween::To([graphic] { return graphic->color(); }, [graphic](Color c) { graphic->SetColor(c); },
                       endValue, duration)
        .SetTarget(graphic);
}

Tweener DOFillAmount(Image* image, float endValue, float duration) {
    if (Missing(image, "DOFillAmount")) return {};
    return DOTween::To([image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); },
                       Mathf::Clamp01(endValue), duration)
        .SetTarget(image);
}

Tweener DOAnchorPos(RectTransform* rect, const Vector2& endValue, float duration, bool snapping) {
    if (Missing(rect, "DOAnchorPos")) return {};
    return DOTween::To([rect] { return rect->anchoredPosition(); },
                       [rect, snapping](Vector2 v) { rect->SetAnchoredPosition(Snap(v, snapping)); },
                       endValue, duration)
        .SetTarget(rect);
}

Tweener DOAnchorPosX(RectTransform* rect, float endValue, float duration, bool snapping) {
    if (Missing(rect, "DOAnchorPosX")) return {};
    return DOTween::To([rect] { return rect->anchoredPosition().x; },
                       [rect, snapping](float x) {
                           rect->SetAnchoredPosition({Snap(x, snapping), rect->anchoredPosition().y});
                       },
                       endValue, duration)
        .SetTarget(rect);
}

Tweener DOAnchorPosY(RectTransform* rect, float endValue, float duration, bool snapping) {
    if (Missing(rect, "DOAnchorPosY")) return {};
    return DOTween::To([rect] { return rect->anchoredPosition().y; },
                       [rect, snapping](float y) {
                           rect->SetAnchoredPosition({rect->anchoredPosition().x, Snap(y, snapping)});
                       },
                       endValue, duration)
        .SetTarget(rect);
}

Tweener DOSizeDelta(RectTransform* rect, const Vector2& endValue, float duration, bool snapping) {
    if (Missing(rect, "DOSizeDelta")) return {};
    return DOTween::To([rect] { return rect->sizeDelta(); },
                       [rect, snapping](Vector2 v) { rect->SetSizeDelta(Snap(v, snapping)); }, endValue,
                       duration)
        .SetTarget(rect);
}

Tweener DONormalizedPos(ScrollRect* scroll, const Vector2& endValue, float duration, bool snapping) {
    if (Missing(scroll, "DONormalizedPos")) return {};
    return DOTween::To([scroll] { return scroll->normalizedPosition(); },
                       [scroll, snapping](Vector2 v) { scroll->SetNormalizedPosition(Snap(v, snapping)); },
                       endValue, duration)
        .SetTarget(scroll);
}

Tweener DOHorizontalNormalizedPos(ScrollRect* scroll, float endValue, float duration, bool snapping) {
    if (Missing(scroll, "DOHorizontalNormalizedPos")) return {};
    return DOTween::To(
               [scroll] { return scroll->horizontalNormalizedPosition(); },
               [scroll, snapping](float v) { scroll->SetHorizontalNormalizedPosition(Snap(v, snapping)); },
               endValue, duration)
        .SetTarget(scroll);
}

Tweener DOVerticalNormalizedPos(ScrollRect* scroll, float endValue, float duration, bool snapping) {
    if (Missing(scroll, "DOVerticalNormalizedPos")) return {};
    return DOTween::To(
               [scroll] { return scroll->verticalNormalizedPosition(); },
               [scroll, snapping](float v) { scroll->SetVerticalNormalizedPosition(Snap(v, snapping)); },
               endValue, duration)
        .SetTarget(scroll);
}

} // namespace engine
