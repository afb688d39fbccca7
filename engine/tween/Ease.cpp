/*
 * Maps normalised time to eased progress with closed-form curves, and converts eases to and from
 * their authored names. EvaluateEase picks the formula by enum value and uses small helpers for
 * the bounce and elastic shapes, while the name functions index one table by the same enum values.
 * Nothing is stored between calls, so equal arguments give equal results. Back and Elastic results
 * can leave the 0 to 1 range on the way.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2.f;
constexpr float kTwoPi = kPi * 2.f;

// Four parabolas of equal curvature, shifted so that neighbours meet at 1, where the bounce hits.
// For t = 0.5 the second arc applies: 0.5 - 0.54545 = -0.04545, and 7.5625 times its square plus
// 0.75 gives about 0.7656.
float OutBounce(float t) {
    if (t < 1.f / 2.75f) return 7.5625f * t * t;
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// OutBounce run backwards and flipped, so InBounce(0.5) = 1 - 0.7656 = 0.2344.
float InBounce(float t) {
    return 1.f - OutBounce(1.f - t);
}

// Amplitude below 1 cannot reach the end value, so it is raised to 1 as the classic formulas do.
float ElasticPhase(float amplitude, float period, float& a) {
    // `a` receives the amplitude to use, and the returned phase shift makes a * sin(-phase * 2pi /
    // period) equal -1, which lets the curve meet its end point. At amplitude 1 the asin gives a
    // quarter turn, the same period / 4 as the raised case: 0.3 / 4 = 0.075.
    a = amplitude;
    if (a < 1.f) {
        a = 1.f;
        return period / 4.f;
    }
    return period / kTwoPi * std::asin(1.f / a);
}

// The order must match the Ease enum entry for entry, since the enum value is the index. A new
// ease needs its name at the same position and a larger array size.
constexpr std::array<std::string_view, 33> kNames = {
    "Unset",     "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",
    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart",
    "InQuint",   "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",
    "OutCirc",   "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",
    "InOutBack", "InBounce",  "OutBounce",  "InOutBounce", "Custom"};

} // namespace

float EvaluateEase(Ease ease, float t, float overshoot, float period) {
    // One argument serves both families. Zero or less selects the default, so passing 0 does not
    // give a Back ease without overshoot.
    const float s = overshoot > 0.f ? overshoot : EaseDefaults::backOvershoot;
    const float amp = overshoot > 0.f ? overshoot : EaseDefaults::elasticAmplitude;
    switch (ease) {
    case Ease::Unset:
    case Ease::Custom:
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.f - std::cos(t * kHalfPi);
    case Ease::OutSine:
        return std::sin(t * kHalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(kPi * t) - 1.f);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2.f);
    case Ease::InOutQuad: {
        // In-out eases squeeze the In curve into the first half and the Out curve into the second,
        // meeting at 0.5. Here t = 0.75 gives u = 0.5 and a result of 0.875.
        if (t < 0.5f) return 2.f * t * t;
        const float u = 2.f * t - 1.f;
        return -0.5f * (u * (u - 2.f) - 1.f);
    }
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        const float u = t - 1.f;
        return u * u * u + 1.f;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4.f * t * t * t;
        const float u = 2.f * t - 2.f;
        return 0.5f * (u * u * u + 2.f);
    }
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart: {
        const float u = t - 1.f;
        return -(u * u * u * u - 1.f);
    }
    case Ease::InOutQuart: {
        if (t < 0.5f) return 8.f * t * t * t * t;
        const float u = 2.f * t - 2.f;
        return -0.5f * (u * u * u * u - 2.f);
    }
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint: {
        const float u = t - 1.f;
        return u * u * u * u * u + 1.f;
    }
    case Ease::InOutQuint: {
        if (t < 0.5f) return 16.f * t * t * t * t * t;
        const float u = 2.f * t - 2.f;
        return 0.5f * (u * u * u * u * u + 2.f);
    }
    case Ease::InExpo:
        // The power alone would give 2^-10, about 0.001, at t = 0, so the start is pinned to 0.
        // OutExpo pins its end for the same reason.
        return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f));
    case Ease::OutExpo:
        return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
    case Ease::InOutExpo: {
        if (t <= 0.f) return 0.f;
        if (t >= 1.f) return 1.f;
        if (t < 0.5f) return 0.5f * std::pow(2.f, 10.f * (2.f * t - 1.f));
        return 0.5f * (2.f - std::pow(2.f, -10.f * (2.f * t - 1.f)));
    }
    case Ease::InCirc:
        // The max keeps a t slightly above 1 from handing sqrt a negative number, which would
        // yield NaN.
        return 1.f - std::sqrt(std::max(0.f, 1.f - t * t));
    case Ease::OutCirc: {
        const float u = t - 1.f;
        return std::sqrt(std::max(0.f, 1.f - u * u));
    }
    case Ease::InOutCirc: {
        if (t < 0.5f) return 0.5f * (1.f - std::sqrt(std::max(0.f, 1.f - 4.f * t * t)));
        const float u = 2.f * t - 2.f;
        return 0.5f * (std::sqrt(std::max(0.f, 1.f - u * u)) + 1.f);
    }
    case Ease::InElastic: {
        // About a thousandth of the wave is still left at this end, so both ends are returned
        // exactly instead of computed.
        if (t <= 0.f) return 0.f;
        if (t >= 1.f) return 1.f;
        const float p = period > 0.f ? period : EaseDefaults::elasticPeriod;
        float a;
        const float phase = ElasticPhase(amp, p, a);
        const float u = t - 1.f;
        return -(a * std::pow(2.f, 10.f * u) * std::sin((u - phase) * kTwoPi / p));
    }
    case Ease::OutElastic: {
        if (t <= 0.f) return 0.f;
        if (t >= 1.f) return 1.f;
        const float p = period > 0.f ? period : EaseDefaults::elasticPeriod;
        float a;
        const float phase = ElasticPhase(amp, p, a);
        return a * std::pow(2.f, -10.f * t) * std::sin((t - phase) * kTwoPi / p) + 1.f;
    }
    case Ease::InOutElastic: {
        if (t <= 0.f) return 0.f;
        if (t >= 1.f) return 1.f;
        const float p = period > 0.f ? period : EaseDefaults::elasticPeriod * 1.5f;
        float a;
        const float phase = ElasticPhase(amp, p, a);
        const float u = 2.f * t - 1.f;
        // At u = 0 this formula and the next both give 0.5, so the halves join without a step.
        if (u < 0.f) return -0.5f * (a * std::pow(2.f, 10.f * u) * std::sin((u - phase) * kTwoPi / p));
        return a * std::pow(2.f, -10.f * u) * std::sin((u - phase) * kTwoPi / p) * 0.5f + 1.f;
    }
    case Ease::InBack:
        return t * t * ((s + 1.f) * t - s);
    case Ease::OutBack: {
        const float u = t - 1.f;
        return u * u * ((s + 1.f) * u + s) + 1.f;
    }
    case Ease::InOutBack: {
        const float s2 = s * 1.525f;
        if (t < 0.5f) {
            const float u = 2.f * t;
            return 0.5f * (u * u * ((s2 + 1.f) * u - s2));
        }
        const float u = 2.f * t - 2.f;
        return 0.5f * (u * u * ((s2 + 1.f) * u + s2) + 2.f);
    }
    case Ease::InBounce:
        return InBounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? InBounce(t * 2.f) * 0.5f : OutBounce(t * 2.f - 1.f) * 0.5f + 0.5f;
    }
    return t;
}

bool EaseFromName(std::string_view name, Ease& out) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

std::string_view EaseName(Ease ease) {
    const auto i = static_cast<std::size_t>(ease);
    // Values outside the enum read as "Unset"; negative ones wrap to huge indexes and fail the
    // same test.
    return i < kNames.size() ? kNames[i] : std::string_view("Unset");
}

} // namespace engine
