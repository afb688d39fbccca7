#pragma once
#include "framework/core/process/LinearInterpolateProcess.h"

#include "engine/core/Transform.h"

namespace framework {

// Slides a transform along x from start to end at a constant speed (within 0.2 of the end counts as there).
class TransformMoveXProcess : public LinearInterpolateProcess {
public:
    TransformMoveXProcess(engine::Transform* transform, float start, float end, float speed)
        : LinearInterpolateProcess(start, end, speed, 0.2f), transform(transform) {}

    // Starts over from `start`, heading for `end` whichever way the speed pointed before.
    void SetInfo(float start, float end);
    // Starts over from where the transform stands now.
    void Reset();

    void Update(float dt) override;

    engine::Ref<engine::Transform> transform;

protected:
    void ValueUpdated() override;
};

} // namespace framework
