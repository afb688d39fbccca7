#pragma once
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenValue.h"
#include "engine/tween/Tweener.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// The tween library's entry points: generic tweens, sequences, and control of tweens by id or target.
//
//   Tweens::To([this] { return fill; }, [this](float v) { SetFill(v); }, 1.f, 0.5f).SetTarget(this);
//   Tweens::To(getter, setter, endValue, duration) works for float, int (whole values, half to even),
//   Vector2, Vector3, Vector4, Color and Quaternion (spherical): the type is the getter's return type.
//   Tweens::Kill("UIElementLoopAnimations");  Tweens::Kill(transform);  Tweens::Pause(42);
//
// `target` arguments: a tween bound with SetTarget(obj) (the transform shortcuts bind their transform).
class Tweens {
public:
    static engine::Sequence Sequence();

    template <class Getter, class Setter>
    static Tweener To(Getter&& getter, Setter&& setter, std::decay_t<std::invoke_result_t<Getter&>> endValue,
                      float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        static_assert(detail::IsTweenable<T>::value,
                      "Tweens::To: float, int, Vector2/3/4, Color or Quaternion");
        using Traits = detail::TweenValueTraits<T>;
        return MakeCustom(
            Traits::type, [g = std::forward<Getter>(getter)]() mutable { return Traits::Pack(g()); },
            [s = std::forward<Setter>(setter)](const Vector4& v) mutable { s(Traits::Unpack(v)); },
            Traits::Pack(endValue), duration, 0);
    }

    // Only the alpha of a colour moves; the other channels are read live and left as they are.
    static Tweener ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                           float duration);

    // --- plain values with no object behind them, and delayed calls. Bind them with SetLink(component)
    // when the callback captures one.
    // Calls onUpdate with the eased value on every update (default ease, scaled time unless SetUpdate(true)).
    static Tweener Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    // Whole values: the eased value rounded half to even, so 2.5 reports 2 and 3.5 reports 4.
    static Tweener Int(int from, int to, float duration, std::function<void(int)> onUpdate);
    // Calls `callback` once after `delay` seconds; real time unless ignoreTimeScale is false.
    static Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = true);
    // The value an ease gives at a point of its life, without a tween.
    static float EasedValue(float from, float to, float lifetimePercentage, Ease ease);

    // --- by id or target; each returns how many tweens it acted on
    static int Kill(const TweenFilter& idOrTarget, bool complete = false);
    static int KillAll(bool complete = false);
    // Kills every tween but those whose target or link `spare` keeps.
    static int KillAllExcept(const std::function<bool(const Object&)>& spare, bool complete = false);
    static int Pause(const TweenFilter& idOrTarget);
    static int PauseAll();
    static int Play(const TweenFilter& idOrTarget);
    static int PlayAll();
    static int TogglePause(const TweenFilter& idOrTarget);
    static int Restart(const TweenFilter& idOrTarget, bool includeDelay = true);
    static int Complete(const TweenFilter& idOrTarget);
    static int CompleteAll();
    static bool IsTweening(const TweenFilter& idOrTarget, bool alsoCheckIfIsPlaying = false);
    static int TotalActiveTweens();
    static int TotalPlayingTweens();

    // --- settings of the running World (reset with it)
    static float timeScale();
    static void SetTimeScale(float scale);
    static Ease defaultEaseType();
    static void SetDefaultEaseType(Ease ease);
    static void SetDefaultAutoKill(bool autoKill);
    static void SetDefaultLoopType(LoopType type);

    // The building block of the shortcuts: a value tween over a getter and setter.
    static Tweener MakeCustom(detail::TweenValueType type, std::function<Vector4()> getter,
                              std::function<void(const Vector4&)> setter, const Vector4& endValue,
                              float duration, std::uint8_t axisMask);
};

} // namespace engine
