/*
 * Runs a delayed, optionally eased vector interpolation and hands each value to ApplyValue. Update
 * applies nothing while waiting or on the Done step; OnTerminate applies the end value.
 */
#include "framework/core/process/Vector3InterpolateProcess.h"

#include "engine/core/Transform.h"

namespace framework {

void Vector3InterpolateProcess::SetInfo(const engine::Vector3& from, const engine::Vector3& to,
                                        float duration, float delay, const engine::AnimationCurve* easeCurve,
                                        std::function<void()> onCompletedAction) {
    this->from = from;
    this->to = to;
    value = from;
    span.Reset(delay, duration);
    // Assigned either way, so a null curve clears the one from an earlier run.
    this->easeCurve = easeCurve ? std::optional(*easeCurve) : std::nullopt;
    this->onCompletedAction = std::move(onCompletedAction);
    Attached.clear();
}

void Vector3InterpolateProcess::Update(float dt) {
    if (!HasTarget()) {
        Cancel();
        return;
    }
    const DelayedSpan::Step step = span.Advance(dt);
    if (step == DelayedSpan::Step::Waiting) return;
    if (step == DelayedSpan::Step::Done) {
        SetState(ProcessState::TERMINATED);
        return;
    }
    float p = span.Fraction();
    if (easeCurve) p = easeCurve->Evaluate(p);
    value = from + (to - from) * p;
    ApplyValue(value);
}

void Vector3InterpolateProcess::OnTerminate() {
    // Set directly to the end, even if the curve does not finish at 1. The completion callback
    // runs even when the target is gone.
    value = to;
    if (HasTarget()) ApplyValue(value);
    if (onCompletedAction) onCompletedAction();
}

} // namespace framework
