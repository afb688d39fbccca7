/*
 * Turns the authored fields of a component into one tween and controls it through the handle
 * tween_. Start, Play and Restart build the tween when none is alive, so a killed one is made anew
 * from the current fields; the other calls do nothing without a live tween.
 */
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
        tw = TweenMove(t, endValue, duration);
        break;
    case TweenAnimationType::LocalMove:
        tw = TweenLocalMove(t, endValue, duration);
        break;
    case TweenAnimationType::Rotate:
        tw = TweenRotate(t, endValue, duration, rotateMode);
        break;
    case TweenAnimationType::LocalRotate:
        tw = TweenLocalRotate(t, endValue, duration, rotateMode);
        break;
    case TweenAnimationType::Scale:
        tw = TweenScale(t, endValue, duration);
        break;
    }
    // tween_ is left as it was, so later calls find no live tween and try again.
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
    // Created paused, so that with autoPlay off it waits for Play or Restart.
    tw.Pause();
    tween_ = tw;
}

void TweenAnimation::Play() {
    if (!tween_.IsActive()) CreateTween();
    tween_.Play();
}

void TweenAnimation::Pause() {
    tween_.Pause();
}

void TweenAnimation::Restart() {
    if (!tween_.IsActive()) CreateTween();
    tween_.Restart();
}

void TweenAnimation::Rewind() {
    tween_.Rewind();
}

void TweenAnimation::Complete() {
    tween_.Complete();
}

void TweenAnimation::KillTweens() {
    tween_.Kill();
    // Drops the id as well, so tween() returns an empty handle.
    tween_ = {};
}

} // namespace engine
