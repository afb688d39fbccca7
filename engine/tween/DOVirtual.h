#pragma once
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

#include <functional>

namespace engine {

// Tweens of plain values with no object behind them, and delayed calls. Bind them with SetLink(component)
// when the callback captures one.
class DOVirtual {
public:
    // Calls onUpdate with the eased value on every update (default ease, scaled time unless SetUpdate(true)).
    static Tweener Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    // Whole values: the eased value rounded half to even, so 2.5 reports 2 and 3.5 reports 4.
    static Tweener Int(int from, int to, float duration, std::function<void(int)> onUpdate);
    // Calls `callback` once after `delay` seconds; real time unless ignoreTimeScale is false.
    static Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = true);
    // The value an ease gives at a point of its life, without a tween.
    static float EasedValue(float from, float to, float lifetimePercentage, Ease ease);
};

} // namespace engine
