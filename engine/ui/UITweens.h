#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;

// Tween shortcuts for the UI. Each tween targets what it moves (DOKill(image) stops it; destroying the
// image kills it silently) and reads its start value when it starts.
Tweener DOFade(CanvasGroup* group, float endAlpha, float duration);
// Images and texts: the colour's alpha, or the whole colour.
Tweener DOFade(Graphic* graphic, float endAlpha, float duration);
Tweener DOColor(Graphic* graphic, const Color& endValue, float duration);
Tweener DOFillAmount(Image* image, float endValue, float duration);
Tweener DOAnchorPos(RectTransform* rect, const Vector2& endValue, float duration, bool snapping = false);
Tweener DOAnchorPosX(RectTransform* rect, float endValue, float duration, bool snapping = false);
Tweener DOAnchorPosY(RectTransform* rect, float endValue, float duration, bool snapping = false);
Tweener DOSizeDelta(RectTransform* rect, const Vector2& endValue, float duration, bool snapping = false);
// Scroll views: positions past 0..1 move the content past its ends (see ScrollRect).
Tweener DONormalizedPos(ScrollRect* scroll, const Vector2& endValue, float duration, bool snapping = false);
Tweener DOHorizontalNormalizedPos(ScrollRect* scroll, float endValue, float duration, bool snapping = false);
Tweener DOVerticalNormalizedPos(ScrollRect* scroll, float endValue, float duration, bool snapping = false);

} // namespace engine
