#pragma once
#include "framework/core/process/DelayedSpan.h"
#include "framework/core/process/Process.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/AnimationCurve.h"

#include <functional>
#include <optional>

namespace framework {

// A vector from `from` to `to` over `duration` after `delay`, optionally shaped by a curve (not clamped,
// so a curve may overshoot). Subclasses apply the value.
class Vector3InterpolateProcess : public Process {
public:
    // `easeCurve` is copied; null for a straight line.
    virtual void SetInfo(const engine::Vector3& from, const engine::Vector3& to, float duration, float delay,
                         const engine::AnimationCurve* easeCurve, std::function<void()> onCompletedAction);
    void Reset() { span.t = 0.f; }

    void Update(float dt) override;
    void Pause(bool) override {}
    void OnBegin() override {}
    void OnTerminate() override;

    engine::Vector3 from{0, 0, 0};
    engine::Vector3 to{0, 0, 0};
    engine::Vector3 value{0, 0, 0};
    DelayedSpan span;
    std::optional<engine::AnimationCurve> easeCurve;
    std::function<void()> onCompletedAction;

protected:
    virtual void ApplyValue(const engine::Vector3&) {}
    // False when what the value goes to is gone; the process then cancels.
    virtual bool HasTarget() const { return true; }
};

} // namespace framework
