#pragma once
#include <string_view>

namespace engine {

// The standard eases. `Unset` means "the default ease" (OutQuad unless Tweens::SetDefaultEaseType changes
// it); `Custom` marks a tween eased by an authored AnimationCurve.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Custom,
};

namespace EaseDefaults {
inline constexpr float backOvershoot = 1.70158f;
inline constexpr float elasticAmplitude = 1.f;
inline constexpr float elasticPeriod = 0.3f; // 0.45 for InOutElastic
} // namespace EaseDefaults

// Eased value of t in [0, 1]. `overshoot` is the Back overshoot or the Elastic amplitude and `period` the
// Elastic period; a value <= 0 takes the standard default. Unset and Custom evaluate as Linear.
float EvaluateEase(Ease ease, float t, float overshoot = 0.f, float period = 0.f);

// Names as written in authored data ("OutQuad"); unknown names return false and leave `out` alone.
bool EaseFromName(std::string_view name, Ease& out);
std::string_view EaseName(Ease ease);

} // namespace engine
