#pragma once
#include "framework/core/process/DelayedSpan.h"
#include "framework/core/process/Process.h"

#include "engine/render/SpriteRenderer.h"

#include <functional>

namespace framework {

// Fades a sprite (drawn white) from its current alpha to `toAlpha` after a delay.
class SpriteFadeProcess : public Process {
public:
    void SetInfo(engine::SpriteRenderer* spriteRenderer, float toAlpha, float duration, float delay,
                 std::function<void()> onCompletedAction);

    void Update(float dt) override;
    void Pause(bool) override {}
    void OnBegin() override {}
    void OnTerminate() override;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float fromAlpha = 1.f;
    float toAlpha = 1.f;
    DelayedSpan span;
    std::function<void()> onCompletedAction;

private:
    void SetAlpha(float a);
};

} // namespace framework
