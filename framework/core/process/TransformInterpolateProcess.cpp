/*
 * Sends the interpolated vector to a transform's position. SetInfo keeps the target and the space
 * and passes the rest to the base class, whose Update and OnTerminate call back into ApplyValue.
 */
#include "framework/core/process/TransformInterpolateProcess.h"

namespace framework {

void TransformInterpolateProcess::SetInfo(engine::Transform* transform, const engine::Vector3& fromPos,
                                          const engine::Vector3& toPos, float duration,
                                          bool isWorldInterpolate, float delay,
                                          const engine::AnimationCurve* easeCurve,
                                          std::function<void()> onCompletedAction) {
    this->transform = transform;
    this->isWorldInterpolate = isWorldInterpolate;
    Vector3InterpolateProcess::SetInfo(fromPos, toPos, duration, delay, easeCurve,
                                       std::move(onCompletedAction));
}

// Uses the transform unchecked, because the base class calls this only after HasTarget has
// returned true.
void TransformInterpolateProcess::ApplyValue(const engine::Vector3& v) {
    if (isWorldInterpolate)
        transform->SetPosition(v);
    else
        transform->SetLocalPosition(v);
}

} // namespace framework
