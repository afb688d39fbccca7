#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;

// Tween shortcuts for the UI. Each tween targets what it moves (KillTweens(image) stops it; destroying the
// image kills it silently) and reads its start value when it starts.
Tweener TweenFade(CanvasGroup* group, float endAlpha, float duration);
// Images and texts: the colour's alpha, or the whole colour.
Tweener TweenFade(Graphic* graphic, float endAlpha, float duration);
Tweener TweenColor(Graphic* graphic, const Color& endValue, float duration);
Tweener TweenFillAmount(Image* image, float endValue, float duration);
Tweener TweenAnchorPos(RectTransform* rect, const Vector2& endValue, float duration, bool snapping = false);
Tweener TweenAnchorPosX(RectTransform* rect, float endValue, float duration, bool snapping = false);
Tweener TweenAnchorPosY(RectTransform* rect, float endValue, float duration, bool snapping = false);
Tweener TweenSizeDelta(RectTransform* rect, const Vector2& endValue, float duration, bool snapping = false);
// Scroll views: positions past 0..1 move the content past its ends (see ScrollRect).
Tweener TweenNormalizedPos(ScrollRect* scroll, const Vector2& endValue, float duration,
                           bool snapping = false);
Tweener TweenHorizontalNormalizedPos(ScrollRect* scroll, float endValue, float duration,
                                     bool snapping = false);
Tweener TweenVerticalNormalizedPos(ScrollRect* scroll, float endValue, float duration, bool snapping = false);

} // namespace engine
