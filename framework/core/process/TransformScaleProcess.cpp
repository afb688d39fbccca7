/*
 * Sends the interpolated vector to a transform's local scale. SetInfo keeps the target and leaves
 * timing, easing and completion to the base class.
 */
#include "framework/core/process/TransformScaleProcess.h"

namespace framework {

void TransformScaleProcess::SetInfo(engine::Transform* transform, const engine::Vector3& fromScale,
                                    const engine::Vector3& toScale, float duration, float delay,
                                    const engine::AnimationCurve* easeCurve,
                                    std::function<void()> onCompletedAction) {
    this->transform = transform;
    Vector3InterpolateProcess::SetInfo(fromScale, toScale, duration, delay, easeCurve,
                                       std::move(onCompletedAction));
}

// The base class checks HasTarget before each call, so the transform is not tested here.
void TransformScaleProcess::ApplyValue(const engine::Vector3& v) {
    transform->SetLocalScale(v);
}

} // namespace framework
