/*
 * Implements the From() family and snapping on a tween handle. A Tweener holds just an id, so each
 * call looks the tween up again and does nothing if it is gone. The typed overloads pack their
 * value into a Vector4 and share FromValue(), which checks it against the tween's type before
 * TweenManager::ApplyFrom() does the work. The methods return the handle itself, so calls can be
 * chained even when nothing was applied.
 */
#include "engine/tween/Tweener.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

using detail::TweenData;
using detail::TweenValueType;

namespace {

void FromValue(TweenId id, TweenValueType type, const Vector4& value, bool setImmediately, bool relative) {
    TweenData* d = TweenManager::Lookup(id);
    if (!d) return;
    // Int and Float count as one kind because both keep their value in x alone.
    const bool sameKind = d->valueType == type ||
                          (type == TweenValueType::Int && d->valueType == TweenValueType::Float) ||
                          (type == TweenValueType::Float && d->valueType == TweenValueType::Int);
    Vector4 v = value;
    // A single-axis move or scale, or an alpha fade, takes a plain number for its one channel.
    int axis = -1;
    // A mask with exactly one bit set names a channel: 1, 2, 4, 8 give index 0, 1, 2, 3. A mask
    // such as 3 covers two channels, so axis stays -1.
    if (d->axisMask == 1 || d->axisMask == 2 || d->axisMask == 4 || d->axisMask == 8)
        axis = d->axisMask == 1 ? 0 : (d->axisMask == 2 ? 1 : (d->axisMask == 4 ? 2 : 3));
    // Moves the number from x to the tween's channel: 0.5 with mask 8 becomes (0, 0, 0, 0.5). Only
    // a float takes this path; an int on a vector or colour tween is rejected below.
    if (!sameKind && type == TweenValueType::Float && axis >= 0) {
        v = Vector4(0.f);
        v[axis] = value.x;
    } else if (!sameKind) {
        Debug::LogError("Tweener.From: the value's type does not match the tween's");
        return;
    }
    TweenManager::Current()->ApplyFrom(*d, &v, relative, setImmediately);
}

} // namespace

Tweener Tweener::From(bool isRelative) const {
    // The null value tells ApplyFrom() that no explicit start was given.
    if (TweenData* d = TweenManager::Lookup(id_))
        TweenManager::Current()->ApplyFrom(*d, nullptr, isRelative, true);
    return *this;
}

Tweener Tweener::From(float v, bool setImmediately, bool isRelative) const {
    FromValue(id_, TweenValueType::Float, {v, 0, 0, 0}, setImmediately, isRelative);
    return *this;
}

Tweener Tweener::From(int v, bool setImmediately, bool isRelative) const {
    FromValue(id_, TweenValueType::Int, {static_cast<float>(v), 0, 0, 0}, setImmediately, isRelative);
    return *this;
}

Tweener Tweener::From(const Vector2& v, bool setImmediately, bool isRelative) const {
    FromValue(id_, TweenValueType::Vector2, {v.x, v.y, 0, 0}, setImmediately, isRelative);
    return *this;
}

Tweener Tweener::From(const Vector3& v, bool setImmediately, bool isRelative) const {
    FromValue(id_, TweenValueType::Vector3, {v.x, v.y, v.z, 0}, setImmediately, isRelative);
    return *this;
}

Tweener Tweener::From(const Color& v, bool setImmediately, bool isRelative) const {
    FromValue(id_, TweenValueType::Color, {v.r, v.g, v.b, v.a}, setImmediately, isRelative);
    return *this;
}

Tweener Tweener::From(const Quaternion& v, bool setImmediately, bool isRelative) const {
    FromValue(id_, TweenValueType::Quaternion, {v.x, v.y, v.z, v.w}, setImmediately, isRelative);
    return *this;
}

Tweener Tweener::SetSnapping(bool snapping) const {
    if (TweenData* d = TweenManager::Lookup(id_)) d->snapping = snapping;
    return *this;
}

} // namespace engine
