/*
 * Ties the timed vector interpolation to a transform's scale, with the base class running the
 * clock and calling the overrides.
 */
#pragma once
#include "framework/core/process/Vector3InterpolateProcess.h"

#include "engine/core/Transform.h"

namespace framework {

// Scales a transform (local scale).
class TransformScaleProcess : public Vector3InterpolateProcess {
public:
    void SetInfo(engine::Transform* transform, const engine::Vector3& fromScale,
                 const engine::Vector3& toScale, float duration, float delay,
                 const engine::AnimationCurve* easeCurve, std::function<void()> onCompletedAction);

    engine::Ref<engine::Transform> transform;

protected:
    void ApplyValue(const engine::Vector3& v) override;
    // Once the transform is gone this turns false, and the base class's Update cancels.
    bool HasTarget() const override { return static_cast<bool>(transform); }
};

} // namespace framework
