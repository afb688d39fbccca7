/*
 * Carries the base class's Current over to a transform's x, and cancels once the transform is
 * gone.
 */
#include "framework/core/process/TransformMoveXProcess.h"

#include <cmath>

namespace framework {

void TransformMoveXProcess::SetInfo(float start, float end) {
    this->start = start;
    this->end = end;
    Current = start;
    // The sign of the speed follows the direction: start 5, end 2 and speed 3 give -3.
    speed = end >= start ? std::abs(speed) : -std::abs(speed);
}

void TransformMoveXProcess::Reset() {
    if (transform) Current = start = transform->position().x;
}

void TransformMoveXProcess::Update(float dt) {
    // Nothing left to move.
    if (!transform) {
        Cancel();
        return;
    }
    LinearInterpolateProcess::Update(dt);
}

void TransformMoveXProcess::ValueUpdated() {
    // Read afresh so that y and z keep their present values.
    engine::Vector3 p = transform->position();
    p.x = Current;
    transform->SetPosition(p);
}

} // namespace framework
