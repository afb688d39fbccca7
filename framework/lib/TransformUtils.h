#pragma once
#include "engine/core/Transform.h"

namespace framework {

// Set one axis of a position, scale or rotation, keeping the other two. Each returns the transform for
// chaining; a missing or destroyed transform is reported ("transform is null") and left alone.
class TransformUtils {
public:
    using TransformRef = engine::Ref<engine::Transform>;

    static engine::Transform* SetX(TransformRef transform, float value, bool local);
    static engine::Transform* SetY(TransformRef transform, float value, bool local);
    static engine::Transform* SetZ(TransformRef transform, float value, bool local);

    static engine::Transform* ScaleX(TransformRef transform, float value);
    static engine::Transform* ScaleY(TransformRef transform, float value);
    static engine::Transform* ScaleZ(TransformRef transform, float value);

    // Set (not add to) that Euler angle, in degrees, of the local or world rotation.
    static engine::Transform* RotateX(TransformRef transform, float value, bool local);
    static engine::Transform* RotateY(TransformRef transform, float value, bool local);
    static engine::Transform* RotateZ(TransformRef transform, float value, bool local);

private:
    static engine::Transform* Checked(const TransformRef& transform);
    static engine::Transform* SetAxis(TransformRef transform, int axis, float value, bool local);
    static engine::Transform* ScaleAxis(TransformRef transform, int axis, float value);
    static engine::Transform* RotateAxis(TransformRef transform, int axis, float value, bool local);
};

} // namespace framework
