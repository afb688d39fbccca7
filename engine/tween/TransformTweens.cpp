#include "engine/tween/TransformTweens.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

using detail::TweenChannel;
using detail::TweenData;
using detail::TweenShape;
using detail::TweenValueType;

namespace {

constexpr std::uint8_t kX = 1, kY = 2, kZ = 4;

TweenData* NewTransformTween(TweenId& id, const char* what, Transform* t, TweenChannel channel,
                             TweenShape shape, const Vector3& end, float duration) {
    if (!t) {
        Debug::LogError("{0}: the transform is null", what);
        return nullptr;
    }
    TweenManager* m = TweenManager::Current();
    if (!m) {
        Debug::LogError("{0}: no World is running", what);
        return nullptr;
    }
    id = m->Create(false);
    TweenData* d = m->Resolve(id);
    d->channel = channel;
    d->shape = shape;
    d->valueType = TweenValueType::Vector3;
    d->transform = Ref<Transform>(t); // also the tween's target, until SetTarget says otherwise
    d->end = Vector4(end, 0.f);
    d->duration = std::max(0.f, duration);
    return d;
}

Tweener Vec(const char* what, Transform* t, TweenChannel channel, const Vector3& end, float duration,
            std::uint8_t axes = 0, bool snapping = false) {
    TweenId id;
    TweenData* d = NewTransformTween(id, what, t, channel, TweenShape::Lerp, end, duration);
    if (!d) return {};
    d->axisMask = axes;
    d->snapping = snapping;
    return Tweener(id);
}

Tweener Rotate(const char* what, Transform* t, bool local, const Vector3& end, float duration,
               RotateMode mode) {
    const bool add = mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd;
    TweenChannel channel;
    if (add)
        channel = local ? TweenChannel::LocalRotationQuat : TweenChannel::RotationQuat;
    else
        channel = local ? TweenChannel::LocalRotationEuler : TweenChannel::RotationEuler;
    TweenId id;
    TweenData* d =
        NewTransformTween(id, what, t, channel, add ? TweenShape::AxisAdd : TweenShape::Lerp, end, duration);
    if (!d) return {};
    d->rotateMode = mode;
    return Tweener(id);
}

Tweener RotateQuat(const char* what, Transform* t, bool local, const Quaternion& end, float duration) {
    TweenId id;
    TweenData* d =
        NewTransformTween(id, what, t, local ? TweenChannel::LocalRotationQuat : TweenChannel::RotationQuat,
                          TweenShape::Slerp, Vector3(0.f), duration);
    if (!d) return {};
    d->valueType = TweenValueType::Quaternion;
    d->end = {end.x, end.y, end.z, end.w};
    return Tweener(id);
}

Tweener Jump(const char* what, Transform* t, bool local, const Vector3& end, float power, int jumps,
             float duration, bool snapping) {
    TweenId id;
    TweenData* d =
        NewTransformTween(id, what, t, local ? TweenChannel::LocalPosition : TweenChannel::Position,
                          TweenShape::Jump, end, duration);
    if (!d) return {};
    d->params = {power, static_cast<float>(std::max(1, jumps)), 0.f, 0.f};
    d->snapping = snapping;
    return Tweener(id);
}

Tweener Punch(const char* what, Transform* t, TweenChannel channel, const Vector3& punch, float duration,
              int vibrato, float elasticity, bool snapping) {
    TweenId id;
    TweenData* d = NewTransformTween(id, what, t, channel, TweenShape::Punch, punch, duration);
    if (!d) return {};
    d->params = {static_cast<float>(std::max(1, vibrato)), Mathf::Clamp01(elasticity), 0.f, 0.f};
    d->snapping = snapping;
    return Tweener(id);
}

// Shakes draw their offsets from a per-tween seed, not from the game's shared random source, so starting one
// does not change what the game's own draws return.
std::uint32_t NextShakeSeed() {
    static std::uint32_t seed = 0x2545F491u;
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8; // fits a float exactly
}

Tweener Shake(const char* what, Transform* t, TweenChannel channel, float duration, const Vector3& strength,
              int vibrato, float randomness, bool snapping, bool fadeOut) {
    TweenId id;
    TweenData* d = NewTransformTween(id, what, t, channel, TweenShape::Shake, strength, duration);
    if (!d) return {};
    d->params = {static_cast<float>(std::max(1, vibrato)), randomness, fadeOut ? 1.f : 0.f,
                 static_cast<float>(NextShakeSeed())};
    d->snapping = snapping;
    return Tweener(id);
}

} // namespace

Tweener DOMove(Transform* t, const Vector3& v, float d, bool snap) {
    return Vec("DOMove", t, TweenChannel::Position, v, d, 0, snap);
}
Tweener DOMoveX(Transform* t, float v, float d, bool snap) {
    return Vec("DOMoveX", t, TweenChannel::Position, {v, 0, 0}, d, kX, snap);
}
Tweener DOMoveY(Transform* t, float v, float d, bool snap) {
    return Vec("DOMoveY", t, TweenChannel::Position, {0, v, 0}, d, kY, snap);
}
Tweener DOMoveZ(Transform* t, float v, float d, bool snap) {
    return Vec("DOMoveZ", t, TweenChannel::Position, {0, 0, v}, d, kZ, snap);
}
Tweener DOLocalMove(Transform* t, const Vector3& v, float d, bool snap) {
    return Vec("DOLocalMove", t, TweenChannel::LocalPosition, v, d, 0, snap);
}
Tweener DOLocalMoveX(Transform* t, float v, float d, bool snap) {
    return Vec("DOLocalMoveX", t, TweenChannel::LocalPosition, {v, 0, 0}, d, kX, snap);
}
Tweener DOLocalMoveY(Transform* t, float v, float d, bool snap) {
    return Vec("DOLocalMoveY", t, TweenChannel::LocalPosition, {0, v, 0}, d, kY, snap);
}
Tweener DOLocalMoveZ(Transform* t, float v, float d, bool snap) {
    return Vec("DOLocalMoveZ", t, TweenChannel::LocalPosition, {0, 0, v}, d, kZ, snap);
}

Tweener DORotate(Transform* t, const Vector3& v, float d, RotateMode mode) {
    return Rotate("DORotate", t, false, v, d, mode);
}
Tweener DOLocalRotate(Transform* t, const Vector3& v, float d, RotateMode mode) {
    return Rotate("DOLocalRotate", t, true, v, d, mode);
}
Tweener DORotateQuaternion(Transform* t, const Quaternion& q, float d) {
    return RotateQuat("DORotateQuaternion", t, false, q, d);
}
Tweener DOLocalRotateQuaternion(Transform* t, const Quaternion& q, float d) {
    return RotateQuat("DOLocalRotateQuaternion", t, true, q, d);
}

Tweener DOScale(Transform* t, const Vector3& v, float d) {
    return Vec("DOScale", t, TweenChannel::LocalScale, v, d);
}
Tweener DOScale(Transform* t, float v, float d) {
    return Vec("DOScale", t, TweenChannel::LocalScale, Vector3(v), d);
}
Tweener DOScaleX(Transform* t, float v, float d) {
    return Vec("DOScaleX", t, TweenChannel::LocalScale, {v, 0, 0}, d, kX);
}
Tweener DOScaleY(Transform* t, float v, float d) {
    return Vec("DOScaleY", t, TweenChannel::LocalScale, {0, v, 0}, d, kY);
}
Tweener DOScaleZ(Transform* t, float v, float d) {
    return Vec("DOScaleZ", t, TweenChannel::LocalScale, {0, 0, v}, d, kZ);
}

Tweener DOJump(Transform* t, const Vector3& end, float power, int jumps, float d, bool snap) {
    return Jump("DOJump", t, false, end, power, jumps, d, snap);
}
Tweener DOLocalJump(Transform* t, const Vector3& end, float power, int jumps, float d, bool snap) {
    return Jump("DOLocalJump", t, true, end, power, jumps, d, snap);
}

Tweener DOPunchPosition(Transform* t, const Vector3& p, float d, int vibrato, float elasticity, bool snap) {
    return Punch("DOPunchPosition", t, TweenChannel::LocalPosition, p, d, vibrato, elasticity, snap);
}
Tweener DOPunchRotation(Transform* t, const Vector3& p, float d, int vibrato, float elasticity) {
    return Punch("DOPunchRotation", t, TweenChannel::LocalRotationEuler, p, d, vibrato, elasticity, false);
}
Tweener DOPunchScale(Transform* t, const Vector3& p, float d, int vibrato, float elasticity) {
    return Punch("DOPunchScale", t, TweenChannel::LocalScale, p, d, vibrato, elasticity, false);
}

Tweener DOShakePosition(Transform* t, float d, float s, int vibrato, float randomness, bool snap,
                        bool fadeOut) {
    return Shake("DOShakePosition", t, TweenChannel::LocalPosition, d, Vector3(s), vibrato, randomness, snap,
                 fadeOut);
}
Tweener DOShakePosition(Transform* t, float d, const Vector3& s, int vibrato, float randomness, bool snap,
                        bool fadeOut) {
    return Shake("DOShakePosition", t, TweenChannel::LocalPosition, d, s, vibrato, randomness, snap, fadeOut);
}
Tweener DOShakeRotation(Transform* t, float d, float s, int vibrato, float randomness, bool fadeOut) {
    return Shake("DOShakeRotation", t, TweenChannel::LocalRotationEuler, d, Vector3(s), vibrato, randomness,
                 false, fadeOut);
}
Tweener DOShakeRotation(Transform* t, float d, const Vector3& s, int vibrato, float randomness,
                        bool fadeOut) {
    return Shake("DOShakeRotation", t, TweenChannel::LocalRotationEuler, d, s, vibrato, randomness, false,
                 fadeOut);
}
Tweener DOShakeScale(Transform* t, float d, float s, int vibrato, float randomness, bool fadeOut) {
    return Shake("DOShakeScale", t, TweenChannel::LocalScale, d, Vector3(s), vibrato, randomness, false,
                 fadeOut);
}
Tweener DOShakeScale(Transform* t, float d, const Vector3& s, int vibrato, float randomness, bool fadeOut) {
    return Shake("DOShakeScale", t, TweenChannel::LocalScale, d, s, vibrato, randomness, false, fadeOut);
}

int DOKill(const Object* target, bool complete) {
    return target ? DOTween::Kill(target, complete) : 0;
}
int DOPause(const Object* target) {
    return target ? DOTween::Pause(target) : 0;
}
int DOPlay(const Object* target) {
    return target ? DOTween::Play(target) : 0;
}
int DORestart(const Object* target, bool includeDelay) {
    return target ? DOTween::Restart(target, includeDelay) : 0;
}
int DOComplete(const Object* target) {
    return target ? DOTween::Complete(target) : 0;
}
int DOTogglePause(const Object* target) {
    return target ? DOTween::TogglePause(target) : 0;
}

} // namespace engine
