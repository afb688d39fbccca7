#pragma once
#include "engine/routine/Routine.h"

namespace framework {

// Shared wait objects, so that routines allocate nothing when they pause: `co_await WaitUtils::Wait0p3Sec;`.
// Each is an immutable description; the deadline belongs to the routine that waits on it.
// Timed waits run in game time (the time scale slows and stops them).
struct WaitUtils {
    using Seconds = engine::WaitForSeconds;
    static inline const engine::WaitForEndOfFrame WaitForFrame{};
    static inline const Seconds Wait0Sec{0.f};
    static inline const Seconds Wait0p001Sec{0.001f};
    static inline const Seconds Wait0p005Sec{0.005f};
    static inline const Seconds Wait0p01Sec{0.01f};
    static inline const Seconds Wait0p02Sec{0.02f};
    static inline const Seconds Wait0p015Sec{0.015f};
    static inline const Seconds Wait0p03Sec{0.03f};
    static inline const Seconds Wait0p05Sec{0.05f};
    static inline const Seconds Wait0p1Sec{0.1f};
    static inline const Seconds Wait0p12Sec{0.12f};
    static inline const Seconds Wait0p15Sec{0.15f};
    static inline const Seconds Wait0p2Sec{0.2f};
    static inline const Seconds Wait0p25Secs{0.25f};
    static inline const Seconds Wait0p3Sec{0.3f};
    static inline const Seconds Wait0p35Sec{0.35f};
    static inline const Seconds Wait0p4Sec{0.4f};
    static inline const Seconds Wait0p5Sec{0.5f};
    static inline const Seconds Wait0p55Sec{0.55f};
    static inline const Seconds Wait0p6Sec{0.6f};
    static inline const Seconds Wait0p66Sec{0.667f}; // two thirds, not 0.66
    static inline const Seconds Wait0p7Sec{0.7f};
    static inline const Seconds Wait0p8Sec{0.8f};
    static inline const Seconds Wait0p9Sec{0.9f};
    static inline const Seconds Wait1Sec{1.f};
    static inline const Seconds Wait1p1Sec{1.1f};
    static inline const Seconds Wait1p2Sec{1.2f};
    static inline const Seconds Wait1p3Sec{1.333f}; // four thirds, not 1.3
    static inline const Seconds Wait1p4Sec{1.4f};
    static inline const Seconds Wait1p5Sec{1.5f};
    static inline const Seconds Wait1p533Sec{1.533f};
    static inline const Seconds Wait1p6Sec{1.6f};
    static inline const Seconds Wait1p7Sec{1.7f};
    static inline const Seconds Wait1p8Sec{1.8f};
    static inline const Seconds Wait1p9Sec{1.9f};
    static inline const Seconds Wait2Secs{2.f};
    static inline const Seconds Wait3Secs{3.f};
    static inline const Seconds Wait3p5Secs{3.5f};
    static inline const Seconds Wait4Secs{4.f};
    static inline const Seconds Wait4p1Sec{4.1f};
    static inline const Seconds Wait4p65Secs{4.65f};
    static inline const Seconds Wait5Secs{5.f};
    static inline const Seconds Wait8Secs{8.f};
    static inline const Seconds Text{0.08f};
};

} // namespace framework
