#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Object;
class Transform;

// Transform shortcuts. Each tween targets its transform (so KillTweens(transform) stops it and the
// transform's destruction kills it silently) and reads its start value when it starts, after any delay.
Tweener TweenMove(Transform* t, const Vector3& endValue, float duration, bool snapping = false);
Tweener TweenMoveX(Transform* t, float endValue, float duration, bool snapping = false);
Tweener TweenMoveY(Transform* t, float endValue, float duration, bool snapping = false);
Tweener TweenMoveZ(Transform* t, float endValue, float duration, bool snapping = false);
Tweener TweenLocalMove(Transform* t, const Vector3& endValue, float duration, bool snapping = false);
Tweener TweenLocalMoveX(Transform* t, float endValue, float duration, bool snapping = false);
Tweener TweenLocalMoveY(Transform* t, float endValue, float duration, bool snapping = false);
Tweener TweenLocalMoveZ(Transform* t, float endValue, float duration, bool snapping = false);

// Euler angles in degrees. Fast takes the shortest way per axis; FastBeyond360 goes the whole way, so
// (0, 0, 360) with Incremental loops is a steady spin.
Tweener TweenRotate(Transform* t, const Vector3& endValue, float duration,
                    RotateMode mode = RotateMode::Fast);
Tweener TweenLocalRotate(Transform* t, const Vector3& endValue, float duration,
                         RotateMode mode = RotateMode::Fast);
Tweener TweenRotateQuaternion(Transform* t, const Quaternion& endValue, float duration);
Tweener TweenLocalRotateQuaternion(Transform* t, const Quaternion& endValue, float duration);

Tweener TweenScale(Transform* t, const Vector3& endValue, float duration);
Tweener TweenScale(Transform* t, float endValue, float duration);
Tweener TweenScaleX(Transform* t, float endValue, float duration);
Tweener TweenScaleY(Transform* t, float endValue, float duration);
Tweener TweenScaleZ(Transform* t, float endValue, float duration);

// Moves to endValue while hopping numJumps times, jumpPower high.
Tweener TweenJump(Transform* t, const Vector3& endValue, float jumpPower, int numJumps, float duration,
                  bool snapping = false);
Tweener TweenLocalJump(Transform* t, const Vector3& endValue, float jumpPower, int numJumps, float duration,
                       bool snapping = false);

// Punches swing towards `punch` and back about the start, `vibrato` swings a second, overshooting backwards
// by `elasticity` (0..1). Shakes jitter randomly (`randomness` in degrees, 0..180), fading out unless told
// not to. Both end exactly where they started. Position ones act on the local position.
Tweener TweenPunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                           float elasticity = 1.f, bool snapping = false);
Tweener TweenPunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                           float elasticity = 1.f);
Tweener TweenPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                        float elasticity = 1.f);
Tweener TweenShakePosition(Transform* t, float duration, float strength = 1.f, int vibrato = 10,
                           float randomness = 90.f, bool snapping = false, bool fadeOut = true);
Tweener TweenShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                           float randomness = 90.f, bool snapping = false, bool fadeOut = true);
Tweener TweenShakeRotation(Transform* t, float duration, float strength = 90.f, int vibrato = 10,
                           float randomness = 90.f, bool fadeOut = true);
Tweener TweenShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                           float randomness = 90.f, bool fadeOut = true);
Tweener TweenShakeScale(Transform* t, float duration, float strength = 1.f, int vibrato = 10,
                        float randomness = 90.f, bool fadeOut = true);
Tweener TweenShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                        float randomness = 90.f, bool fadeOut = true);

// Control of the tweens whose target is `target` (any object: a transform, a UI graphic, a component).
int KillTweens(const Object* target, bool complete = false);
int PauseTweens(const Object* target);
int PlayTweens(const Object* target);
int RestartTweens(const Object* target, bool includeDelay = true);
int CompleteTweens(const Object* target);
int TogglePauseTweens(const Object* target);

} // namespace engine
