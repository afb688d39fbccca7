#include "framework/core/process/SpriteFadeProcess.h"

#include "engine/core/Math.h"

namespace framework {

void SpriteFadeProcess::SetInfo(engine::SpriteRenderer* spriteRenderer, float toAlpha, float duration,
                                float delay, std::function<void()> onCompletedAction) {
    this->spriteRenderer = spriteRenderer;
    fromAlpha = spriteRenderer ? spriteRenderer->color.a : 1.f;
    this->toAlpha = toAlpha;
    this->duration = duration;
    this->delay = delay;
    this->onCompletedAction = std::move(onCompletedAction);
    t = 0.f;
    waiting_ = delay > 0.f;
    Attached.clear();
}

void SpriteFadeProcess::Update(float dt) {
    if (!spriteRenderer) {
        Cancel();
        return;
    }
    t += dt;
    if (waiting_) {
        if (t < delay) return;
        waiting_ = false;
        t = 0.f;
    }
    if (t >= duration)
        SetState(ProcessState::TERMINATED);
    else
        SetAlpha(fromAlpha + (toAlpha - fromAlpha) * engine::Mathf::Clamp01(Fraction(t, duration)));
}

void SpriteFadeProcess::OnTerminate() {
    SetAlpha(toAlpha);
    if (onCompletedAction) onCompletedAction();
}

void SpriteFadeProcess::SetAlpha(float a) {
    if (spriteRenderer) spriteRenderer->color = engine::Color(1.f, 1.f, 1.f, a);
}

} // namespace framework
