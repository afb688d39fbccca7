#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// A handle to a value tween (a move, a fade, a virtual float...).
class Tweener : public TweenOps<Tweener> {
public:
    using TweenOps::TweenOps;
    operator Tween() const { return Tween(id_); }

    // Plays from the end value to the current one; the start is applied at once.
    Tweener From(bool isRelative = false) const;
    // Plays from `value` to the current one. The value must be of the tween's type.
    Tweener From(float value, bool setImmediately = true, bool isRelative = false) const;
    Tweener From(int value, bool setImmediately = true, bool isRelative = false) const;
    Tweener From(const Vector2& value, bool setImmediately = true, bool isRelative = false) const;
    Tweener From(const Vector3& value, bool setImmediately = true, bool isRelative = false) const;
    Tweener From(const Color& value, bool setImmediately = true, bool isRelative = false) const;
    Tweener From(const Quaternion& value, bool setImmediately = true, bool isRelative = false) const;
    // Rounds every component to whole numbers when written.
    Tweener SetSnapping(bool snapping = true) const;
};

} // namespace engine
