#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Object;
class Transform;

// Transform shortcuts. Each tween targets its transform (so DOKill(transform) stops it and the transform's
// destruction kills it silently) and reads its start value when it starts, after any delay.
Tweener DOMove(Transform* t, const Vector3& endValue, float duration, bool snapping = false);
Tweener DOMoveX(Transform* t, float endValue, float duration, bool snapping = false);
Tweener DOMoveY(Transform* t, float endValue, float duration, bool snapping = false);
Tweener DOMoveZ(Transform* t, float endValue, float duration, bool snapping = false);
Tweener DOLocalMove(Transform* t, const Vector3& endValue, float duration, bool snapping = false);
Tweener DOLocalMoveX(Transform* t, float endValue, float duration, bool snapping = false);
Tweener DOLocalMoveY(Transform* t, float endValue, float duration, bool snapping = false);
Tweener DOLocalMoveZ(Transform* t, float endValue, float duration, bool snapping = false);

// Euler angles in degrees. Fast takes the shortest way per axis; FastBeyond360 goes the whole way, so
// (0, 0, 360) with Incremental loops is a steady spin.
Tweener DORotate(Transform* t, const Vector3& endValue, float duration, RotateMode mode = RotateMode::Fast);
Tweener DOLocalRotate(Transform* t, const Vector3& endValue, float duration,
                      RotateMode mode = RotateMode::Fast);
Tweener DORotateQuaternion(Transform* t, const Quaternion& endValue, float duration);
Tweener DOLocalRotateQuaternion(Transform* t, const Quaternion& endValue, float duration);

Tweener DOScale(Transform* t, const Vector3& endValue, float duration);
Tweener DOScale(Transform* t, float endValue, float duration);
Tweener DOScaleX(Transform* t, float endValue, float duration);
Tweener DOScaleY(Transform* t, float endValue, float duration);
Tweener DOScaleZ(Transform* t, float endValue, float duration);

// Moves to endValue while hopping numJumps times, jumpPower high.
Tweener DOJump(Transform* t, const Vector3& endValue, float jumpPower, int numJumps, float duration,
               bool snapping = false);
Tweener DOLocalJump(Transform* t, const Vector3& endValue, float jumpPower, int numJumps, float duration,
                    bool snapping = false);

// Punches swing towards `punch` and back about the start, `vibrato` swings a second, overshooting backwards
// by `elasticity` (0..1). Shakes jitter randomly (`randomness` in degrees, 0..180), fading out unless told
// not to. Both end exactly where they started. Position ones act on the local position.
Tweener DOPunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                        float elasticity = 1.f, bool snapping = false);
Tweener DOPunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                        float elasticity = 1.f);
Tweener DOPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                     float elasticity = 1.f);
Tweener DOShakePosition(Transform* t, float duration, float strength = 1.f, int vibrato = 10,
                        float randomness = 90.f, bool snapping = false, bool fadeOut = true);
Tweener DOShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                        float randomness = 90.f, bool snapping = false, bool fadeOut = true);
Tweener DOShakeRotation(Transform* t, float duration, float strength = 90.f, int vibrato = 10,
                        float randomness = 90.f, bool fadeOut = true);
Tweener DOShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                        float randomness = 90.f, bool fadeOut = true);
Tweener DOShakeScale(Transform* t, float duration, float strength = 1.f, int vibrato = 10,
                     float randomness = 90.f, bool fadeOut = true);
Tweener DOShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                     float randomness = 90.f, bool fadeOut = true);

// Control of the tweens whose target is `target` (any object: a transform, a UI graphic, a component).
int DOKill(const Object* target, bool complete = false);
int DOPause(const Object* target);
int DOPlay(const Object* target);
int DORestart(const Object* target, bool includeDelay = true);
int DOComplete(const Object* target);
int DOTogglePause(const Object* target);

} // namespace engine
