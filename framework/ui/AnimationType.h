#pragma once

namespace framework {

// What an animation set is for: showing, hiding, or a change of state of a visible element.
enum class AnimationType { In = 0, Out = 1, State = 2 };

// How a part eases: by one of the standard eases or by an authored curve.
enum class EaseType { Ease = 0, AnimationCurve = 1 };

} // namespace framework
