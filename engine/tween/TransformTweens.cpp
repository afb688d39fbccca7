/*
 * Builds tweens that animate a Transform's position, rotation or scale, and controls the tweens
 * aimed at an object. The public functions pick a channel and a helper; the helper has
 * NewTransformTween create the tween and fill the common fields, then sets what its shape needs
 * and wraps the id in a Tweener. The meaning of `end` and `params` depends on the shape, so a
 * helper and the code that evaluates its shape must agree on it. A null transform or a missing
 * World logs an error and yields an empty Tweener.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweenManager.h"

namespace engine {

using detail::TweenChannel;
using detail::TweenData;
using detail::TweenShape;
using detail::TweenValueType;

namespace {

// One bit per component for TweenData::axisMask, so that a single-axis tween can leave the other
// two components out.
constexpr std::uint8_t kX = 1, kY = 2, kZ = 4;

// Shared first step of the builders below. On failure it returns null and leaves `id` untouched,
// so callers test the pointer before anything else. On success the pointer serves to fill in the
// remaining fields at once, and the id is what the handle keeps.
TweenData* NewTransformTween(TweenId& id, const char* what, Transform* t, TweenChannel channel,
                             TweenShape shape, const Vector3& end, float duration) {
    // Both checks come before Create, so a refused call leaves no half-filled tween in the
    // manager. `what` names the public function in the log.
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

// Straight interpolation for moves and scales. A mask of 0 goes with a full end vector. TweenMoveY
// to 5 sends (0, 5, 0) with mask 2, so the zeros are not targets for x and z.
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
    // The two add modes use a quaternion channel with the AxisAdd shape, and the other modes
    // interpolate Euler angles. `local` alone selects the local or world channel, even for
    // WorldAxisAdd and LocalAxisAdd.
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
    // The channel does not tell the modes apart: Fast and FastBeyond360 share the Euler one, so
    // the mode is stored too.
    d->rotateMode = mode;
    return Tweener(id);
}

Tweener RotateQuat(const char* what, Transform* t, bool local, const Quaternion& end, float duration) {
    TweenId id;
    TweenData* d =
        NewTransformTween(id, what, t, local ? TweenChannel::LocalRotationQuat : TweenChannel::RotationQuat,
                          TweenShape::Slerp, Vector3(0.f), duration);
    if (!d) return {};
    // The value type and `end` must change together: a quaternion needs all four components, while
    // the shared step stored a Vector3 with w set to 0.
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
    // Slots for Jump: height, then number of hops. A count below 1 is raised, so jumps = 0 still
    // makes one hop.
    d->params = {power, static_cast<float>(std::max(1, jumps)), 0.f, 0.f};
    d->snapping = snapping;
    return Tweener(id);
}

Tweener Punch(const char* what, Transform* t, TweenChannel channel, const Vector3& punch, float duration,
              int vibrato, float elasticity, bool snapping) {
    TweenId id;
    // For a punch `end` holds the swing vector and not a destination, because the tween returns to
    // its start.
    TweenData* d = NewTransformTween(id, what, t, channel, TweenShape::Punch, punch, duration);
    if (!d) return {};
    // Slots for Punch: vibrato, then elasticity. A vibrato of 0 is stored as 1, and an elasticity
    // of 1.5 is clamped to 1.
    d->params = {static_cast<float>(std::max(1, vibrato)), Mathf::Clamp01(elasticity), 0.f, 0.f};
    d->snapping = snapping;
    return Tweener(id);
}

// Shakes draw their offsets from a per-tween seed, not from the game's shared random source, so starting one
// does not change what the game's own draws return.
std::uint32_t NextShakeSeed() {
    static std::uint32_t seed = 0x2545F491u;
    // A linear congruential step; unsigned overflow wraps modulo 2^32, so it is well defined. The
    // starting seed is fixed, so shakes started in the same order get the same seeds in each run.
    // The shift below leaves 24 bits, at most 16777215.
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8; // fits a float exactly
}

Tweener Shake(const char* what, Transform* t, TweenChannel channel, float duration, const Vector3& strength,
              int vibrato, float randomness, bool snapping, bool fadeOut) {
    TweenId id;
    // As with punches, `end` is not a destination: it carries the strength per axis.
    TweenData* d = NewTransformTween(id, what, t, channel, TweenShape::Shake, strength, duration);
    if (!d) return {};
    // Slots for Shake: vibrato, randomness, fade-out flag as 1 or 0, seed. The seed is drawn only
    // once the tween exists, so a failed call does not shift the seeds of later shakes.
    d->params = {static_cast<float>(std::max(1, vibrato)), randomness, fadeOut ? 1.f : 0.f,
                 static_cast<float>(NextShakeSeed())};
    d->snapping = snapping;
    return Tweener(id);
}

} // namespace

Tweener TweenMove(Transform* t, const Vector3& v, float d, bool snap) {
    return Vec("TweenMove", t, TweenChannel::Position, v, d, 0, snap);
}
Tweener TweenMoveX(Transform* t, float v, float d, bool snap) {
    return Vec("TweenMoveX", t, TweenChannel::Position, {v, 0, 0}, d, kX, snap);
}
Tweener TweenMoveY(Transform* t, float v, float d, bool snap) {
    return Vec("TweenMoveY", t, TweenChannel::Position, {0, v, 0}, d, kY, snap);
}
Tweener TweenMoveZ(Transform* t, float v, float d, bool snap) {
    return Vec("TweenMoveZ", t, TweenChannel::Position, {0, 0, v}, d, kZ, snap);
}
Tweener TweenLocalMove(Transform* t, const Vector3& v, float d, bool snap) {
    return Vec("TweenLocalMove", t, TweenChannel::LocalPosition, v, d, 0, snap);
}
Tweener TweenLocalMoveX(Transform* t, float v, float d, bool snap) {
    return Vec("TweenLocalMoveX", t, TweenChannel::LocalPosition, {v, 0, 0}, d, kX, snap);
}
Tweener TweenLocalMoveY(Transform* t, float v, float d, bool snap) {
    return Vec("TweenLocalMoveY", t, TweenChannel::LocalPosition, {0, v, 0}, d, kY, snap);
}
Tweener TweenLocalMoveZ(Transform* t, float v, float d, bool snap) {
    return Vec("TweenLocalMoveZ", t, TweenChannel::LocalPosition, {0, 0, v}, d, kZ, snap);
}

Tweener TweenRotate(Transform* t, const Vector3& v, float d, RotateMode mode) {
    return Rotate("TweenRotate", t, false, v, d, mode);
}
Tweener TweenLocalRotate(Transform* t, const Vector3& v, float d, RotateMode mode) {
    return Rotate("TweenLocalRotate", t, true, v, d, mode);
}
Tweener TweenRotateQuaternion(Transform* t, const Quaternion& q, float d) {
    return RotateQuat("TweenRotateQuaternion", t, false, q, d);
}
Tweener TweenLocalRotateQuaternion(Transform* t, const Quaternion& q, float d) {
    return RotateQuat("TweenLocalRotateQuaternion", t, true, q, d);
}

Tweener TweenScale(Transform* t, const Vector3& v, float d) {
    return Vec("TweenScale", t, TweenChannel::LocalScale, v, d);
}
// One factor for all axes: 2 becomes (2, 2, 2), so axes that start apart end equal.
Tweener TweenScale(Transform* t, float v, float d) {
    return Vec("TweenScale", t, TweenChannel::LocalScale, Vector3(v), d);
}
Tweener TweenScaleX(Transform* t, float v, float d) {
    return Vec("TweenScaleX", t, TweenChannel::LocalScale, {v, 0, 0}, d, kX);
}
Tweener TweenScaleY(Transform* t, float v, float d) {
    return Vec("TweenScaleY", t, TweenChannel::LocalScale, {0, v, 0}, d, kY);
}
Tweener TweenScaleZ(Transform* t, float v, float d) {
    return Vec("TweenScaleZ", t, TweenChannel::LocalScale, {0, 0, v}, d, kZ);
}

Tweener TweenJump(Transform* t, const Vector3& end, float power, int jumps, float d, bool snap) {
    return Jump("TweenJump", t, false, end, power, jumps, d, snap);
}
Tweener TweenLocalJump(Transform* t, const Vector3& end, float power, int jumps, float d, bool snap) {
    return Jump("TweenLocalJump", t, true, end, power, jumps, d, snap);
}

Tweener TweenPunchPosition(Transform* t, const Vector3& p, float d, int vibrato, float elasticity,
                           bool snap) {
    return Punch("TweenPunchPosition", t, TweenChannel::LocalPosition, p, d, vibrato, elasticity, snap);
}
Tweener TweenPunchRotation(Transform* t, const Vector3& p, float d, int vibrato, float elasticity) {
    // `p` is in Euler degrees per axis, and snapping is fixed to false because rotation punches do
    // not offer it.
    return Punch("TweenPunchRotation", t, TweenChannel::LocalRotationEuler, p, d, vibrato, elasticity, false);
}
Tweener TweenPunchScale(Transform* t, const Vector3& p, float d, int vibrato, float elasticity) {
    return Punch("TweenPunchScale", t, TweenChannel::LocalScale, p, d, vibrato, elasticity, false);
}

// The float overloads spread one strength over the three axes, so 0.5 is sent as (0.5, 0.5, 0.5);
// the Vector3 overloads set each axis separately.
Tweener TweenShakePosition(Transform* t, float d, float s, int vibrato, float randomness, bool snap,
                           bool fadeOut) {
    return Shake("TweenShakePosition", t, TweenChannel::LocalPosition, d, Vector3(s), vibrato, randomness,
                 snap, fadeOut);
}
Tweener TweenShakePosition(Transform* t, float d, const Vector3& s, int vibrato, float randomness, bool snap,
                           bool fadeOut) {
    return Shake("TweenShakePosition", t, TweenChannel::LocalPosition, d, s, vibrato, randomness, snap,
                 fadeOut);
}
Tweener TweenShakeRotation(Transform* t, float d, float s, int vibrato, float randomness, bool fadeOut) {
    return Shake("TweenShakeRotation", t, TweenChannel::LocalRotationEuler, d, Vector3(s), vibrato,
                 randomness, false, fadeOut);
}
Tweener TweenShakeRotation(Transform* t, float d, const Vector3& s, int vibrato, float randomness,
                           bool fadeOut) {
    return Shake("TweenShakeRotation", t, TweenChannel::LocalRotationEuler, d, s, vibrato, randomness, false,
                 fadeOut);
}
Tweener TweenShakeScale(Transform* t, float d, float s, int vibrato, float randomness, bool fadeOut) {
    return Shake("TweenShakeScale", t, TweenChannel::LocalScale, d, Vector3(s), vibrato, randomness, false,
                 fadeOut);
}
Tweener TweenShakeScale(Transform* t, float d, const Vector3& s, int vibrato, float randomness,
                        bool fadeOut) {
    return Shake("TweenShakeScale", t, TweenChannel::LocalScale, d, s, vibrato, randomness, false, fadeOut);
}

// A null target returns 0 here and never becomes a filter. Otherwise the result is what Tweens
// returns for that target; the five functions below follow the same pattern.
int KillTweens(const Object* target, bool complete) {
    return target ? Tweens::Kill(target, complete) : 0;
}
int PauseTweens(const Object* target) {
    return target ? Tweens::Pause(target) : 0;
}
int PlayTweens(const Object* target) {
    return target ? Tweens::Play(target) : 0;
}
int RestartTweens(const Object* target, bool includeDelay) {
    return target ? Tweens::Restart(target, includeDelay) : 0;
}
int CompleteTweens(const Object* target) {
    return target ? Tweens::Complete(target) : 0;
}
int TogglePauseTweens(const Object* target) {
    return target ? Tweens::TogglePause(target) : 0;
}

} // namespace engine
