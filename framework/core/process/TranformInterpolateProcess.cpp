/*
 * Moves a transform along a straight line by elapsed time, not by adding to its position, so each
 * step overwrites changes made elsewhere.
 */
#include "framework/core/process/TranformInterpolateProcess.h"

namespace framework {

void TranformInterpolateProcess::SetInfo(engine::Transform* transform, const engine::Vector3& startPosition,
                                         const engine::Vector3& endPosition, float speed) {
    this->transform = transform;
    this->startPosition = startPosition;
    this->endPosition = endPosition;
    this->speed = speed;
    journeyLength = engine::Distance(startPosition, endPosition);
    timer = 0.f;
}

void TranformInterpolateProcess::Update(float dt) {
    if (!transform) {
        Cancel();
        return;
    }
    timer += dt;
    // A journey of no length is over at once (rather than a division by zero).
    const float fraction = journeyLength > 0.f ? timer * speed / journeyLength : 1.f;
    // With length 10, speed 5 and timer 1 the fraction is 0.5. Clamping puts the last step exactly
    // on the end, so OnTerminate has nothing to do.
    transform->SetPosition(engine::Lerp(startPosition, endPosition, engine::Mathf::Clamp01(fraction)));
    if (fraction >= 1.f) SetState(ProcessState::TERMINATED);
}

} // namespace framework
