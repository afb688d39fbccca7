/*
 * Changes one component of a transform's position, scale or rotation by reading the whole value,
 * replacing that component and writing it back. The public X, Y and Z methods just pick axis 0, 1
 * or 2 and pass on to SetAxis, ScaleAxis or RotateAxis. Those three start with Checked, so a
 * refused transform is logged there and comes back as null.
 */
#include "framework/lib/TransformUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace framework {

// A transform whose object is already marked for destruction can still resolve through its
// reference, so the mark is tested too and counts as null.
engine::Transform* TransformUtils::Checked(const TransformRef& transform) {
    engine::Transform* t = transform.get();
    if (!t || t->gameObject()->IsDestroyRequested()) {
        engine::Debug::LogError("transform is null (Parameter 'transform')");
        return nullptr;
    }
    return t;
}

engine::Transform* TransformUtils::SetAxis(TransformRef transform, int axis, float value, bool local) {
    engine::Transform* t = Checked(transform);
    if (!t) return nullptr;
    engine::Vector3 p = local ? t->localPosition() : t->position();
    // With p at (1, 2, 3), axis 1 and value 5 the position written back is (1, 5, 3).
    p[axis] = value;
    if (local)
        t->SetLocalPosition(p);
    else
        t->SetPosition(p);
    return t;
}

// Works on the local scale, with no world variant, which is why the Scale methods take no local
// flag.
engine::Transform* TransformUtils::ScaleAxis(TransformRef transform, int axis, float value) {
    engine::Transform* t = Checked(transform);
    if (!t) return nullptr;
    engine::Vector3 s = t->localScale();
    s[axis] = value;
    t->SetLocalScale(s);
    return t;
}

engine::Transform* TransformUtils::RotateAxis(TransformRef transform, int axis, float value, bool local) {
    engine::Transform* t = Checked(transform);
    if (!t) return nullptr;
    // One rotation can be written as several Euler triples, so the two angles kept are those
    // EulerAngles reads back, which may differ from the numbers set earlier.
    engine::Vector3 e = engine::EulerAngles(local ? t->localRotation() : t->rotation());
    e[axis] = value;
    if (local)
        t->SetLocalRotation(engine::Euler(e));
    else
        t->SetRotation(engine::Euler(e));
    return t;
}

engine::Transform* TransformUtils::SetX(TransformRef t, float v, bool local) {
    return SetAxis(t, 0, v, local);
}
engine::Transform* TransformUtils::SetY(TransformRef t, float v, bool local) {
    return SetAxis(t, 1, v, local);
}
engine::Transform* TransformUtils::SetZ(TransformRef t, float v, bool local) {
    return SetAxis(t, 2, v, local);
}
engine::Transform* TransformUtils::ScaleX(TransformRef t, float v) {
    return ScaleAxis(t, 0, v);
}
engine::Transform* TransformUtils::ScaleY(TransformRef t, float v) {
    return ScaleAxis(t, 1, v);
}
engine::Transform* TransformUtils::ScaleZ(TransformRef t, float v) {
    return ScaleAxis(t, 2, v);
}
engine::Transform* TransformUtils::RotateX(TransformRef t, float v, bool local) {
    return RotateAxis(t, 0, v, local);
}
engine::Transform* TransformUtils::RotateY(TransformRef t, float v, bool local) {
    return RotateAxis(t, 1, v, local);
}
engine::Transform* TransformUtils::RotateZ(TransformRef t, float v, bool local) {
    return RotateAxis(t, 2, v, local);
}

} // namespace framework
