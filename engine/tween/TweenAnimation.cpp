#include "engine/tween/TweenAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace engine {

void TweenAnimation::Start() {
    if (!tween_.IsActive()) CreateTween();
    if (autoPlay) tween_.Play();
}

void TweenAnimation::OnDestroy() {
    tween_.Kill();
}

void TweenAnimation::CreateTween() {
    Transform* t = target ? target.get() : transform();
    Tweener tw;
    switch (animationType) {
    case TweenAnimationType::Move:
        tw = DOMove(t, endValue, duration);
        break;
    case TweenAnimationType::LocalMove:
        tw = DOLocalMove(t, endValue, duration);
        break;
    case TweenAnimationType::Rotate:
        tw = DORotate(t, endValue, duration, rotateMode);
        break;
    case TweenAnimationType::LocalRotate:
        tw = DOLocalRotate(t, endValue, duration, rotateMode);
        break;
    case TweenAnimationType::Scale:
        tw = DOScale(t, endValue, duration);
        break;
    }
    if (!tw.IsActive()) return;
    if (useEaseCurve)
        tw.SetEase(easeCurve);
    else
        tw.SetEase(easeType);
    tw.SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetRelative(isRelative)
        .SetAutoKill(autoKill)
        .SetUpdate(ignoreTimeScale);
    tw.SetLink(this);
    if (!id.empty()) tw.SetId(id);
    if (onComplete) tw.OnComplete(onComplete);
    if (isFrom) tw.From(isRelative);
    tw.Pause();
    tween_ = tw;
}

void TweenAnimation::DOPlay() {
    if (!tween_.IsActive()) CreateTween();
    tween_.Play();
}

void TweenAnimation::DOPause() {
    tween_.Pause();
}

void TweenAnimation::DORestart() {
    if (!tween_.IsActive()) CreateTween();
    tween_.Restart();
}

void TweenAnimation::DORewind() {
    tween_.Rewind();
}

void TweenAnimation::DOComplete() {
    tween_.Complete();
}

void TweenAnimation::DOKill() {
    tween_.Kill();
    tween_ = {};
}

} // namespace engine
