/*
 * Ties the timed vector interpolation to a transform's position: the base class keeps the timing
 * and reaches the transform through two overrides.
 */
#pragma once
#include "framework/core/process/Vector3InterpolateProcess.h"

#include "engine/core/Transform.h"

namespace framework {

// Moves a transform in world or local space.
class TransformInterpolateProcess : public Vector3InterpolateProcess {
public:
    // Hides the base class's SetInfo, which takes no transform, rather than overriding it.
    void SetInfo(engine::Transform* transform, const engine::Vector3& fromPos, const engine::Vector3& toPos,
                 float duration, bool isWorldInterpolate, float delay,
                 const engine::AnimationCurve* easeCurve, std::function<void()> onCompletedAction);

    engine::Ref<engine::Transform> transform;
    bool isWorldInterpolate = true;

protected:
    void ApplyValue(const engine::Vector3& v) override;
    bool HasTarget() const override { return static_cast<bool>(transform); }
};

} // namespace framework
