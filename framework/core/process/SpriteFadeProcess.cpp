/*
 * Blends a sprite's alpha from the value SetInfo captured to the target as the span advances.
 * Update writes nothing on the Done step; OnTerminate then sets the exact target and runs the
 * completion callback.
 */
#include "framework/core/process/SpriteFadeProcess.h"

#include "engine/core/Math.h"

namespace framework {

void SpriteFadeProcess::SetInfo(engine::SpriteRenderer* spriteRenderer, float toAlpha, float duration,
                                float delay, std::function<void()> onCompletedAction) {
    this->spriteRenderer = spriteRenderer;
    fromAlpha = spriteRenderer ? spriteRenderer->color.a : 1.f;
    this->toAlpha = toAlpha;
    span.Reset(delay, duration);
    this->onCompletedAction = std::move(onCompletedAction);
    // A reused fade must not launch the processes attached for its last run.
    Attached.clear();
}

void SpriteFadeProcess::Update(float dt) {
    if (!spriteRenderer) {
        Cancel();
        return;
    }
    const DelayedSpan::Step step = span.Advance(dt);
    if (step == DelayedSpan::Step::Done)
        SetState(ProcessState::TERMINATED);
    else if (step == DelayedSpan::Step::Running)
        SetAlpha(fromAlpha + (toAlpha - fromAlpha) * engine::Mathf::Clamp01(span.Fraction()));
}

void SpriteFadeProcess::OnTerminate() {
    SetAlpha(toAlpha);
    if (onCompletedAction) onCompletedAction();
}

void SpriteFadeProcess::SetAlpha(float a) {
    if (spriteRenderer) spriteRenderer->color = engine::Color(1.f, 1.f, 1.f, a);
}

} // namespace framework
