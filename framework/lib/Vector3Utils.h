/*
 * Holds ready-made constant vectors and two stateless helpers that work on engine::Vector3. The
 * constants are static constexpr members, so they are implicitly inline and need no definition in
 * a source file. The helpers are independent of the constants and of each other: one returns its
 * answer, the other writes it through a reference.
 */
#pragma once
#include "engine/core/Math.h"

namespace framework {

// Preset vectors (scales, offsets, rotations) shared by the modes, and two small vector helpers.
struct Vector3Utils {
    using Vector3 = engine::Vector3;
    static constexpr Vector3 Zero{0.f, 0.f, 0.f};
    static constexpr Vector3 One{1.f, 1.f, 1.f};
    // One1, One2 and One3 keep the size and only flip signs: x, then y, then both. As scales they
    // mirror.
    static constexpr Vector3 One1{-1.f, 1.f, 1.f};
    static constexpr Vector3 OneP1{1.1f, 1.1f, 1.f};
    static constexpr Vector3 One2{1.f, -1.f, 1.f};
    static constexpr Vector3 One3{-1.f, -1.f, 1.f};
    static constexpr Vector3 OneX{1.f, 0.f, 0.f};
    static constexpr Vector3 OneY{0.f, 1.f, 0.f};
    static constexpr Vector3 OneP5Y{0.f, 1.5f, 0.f};
    static constexpr Vector3 ZeroYP5{0.f, 0.5f, 0.f};
    static constexpr Vector3 OneYP8{1.f, 1.8f, 1.f};
    static constexpr Vector3 ZeroYP2{0.f, 0.2f, 0.f};
    static constexpr Vector3 ZeroYP3{0.f, 0.3f, 0.f};
    static constexpr Vector3 ZeroYP4{0.f, 0.4f, 0.f};
    static constexpr Vector3 OneP2{1.2f, 1.2f, 1.f};
    static constexpr Vector3 OneP25{1.25f, 1.25f, 1.f};
    static constexpr Vector3 OneP3{1.3f, 1.3f, 1.f};
    static constexpr Vector3 OneP5{1.5f, 1.5f, 1.f};
    static constexpr Vector3 OneP6{1.6f, 1.6f, 1.f};
    static constexpr Vector3 OneP8{1.8f, 1.8f, 1.f};
    static constexpr Vector3 ZeroP1{0.1f, 0.1f, 1.f};
    static constexpr Vector3 ZeroP2{0.2f, 0.2f, 1.f};
    static constexpr Vector3 ZeroP3{0.3f, 0.3f, 1.f};
    static constexpr Vector3 ZeroP35{0.35f, 0.35f, 1.f};
    static constexpr Vector3 ZeroP4{0.4f, 0.4f, 1.f};
    static constexpr Vector3 ZeroP5{0.5f, 0.5f, 1.f};
    static constexpr Vector3 ZeroP6{0.6f, 0.6f, 1.f};
    static constexpr Vector3 ZeroP7{0.7f, 0.7f, 1.f};
    static constexpr Vector3 ZeroP8{0.8f, 0.8f, 1.f};
    static constexpr Vector3 ZeroP9{0.9f, 0.9f, 1.f};
    // Not a larger ZeroP3: this is 30 on z alone, while ZeroP3 is 0.3 on x and y with z at 1.
    static constexpr Vector3 ZeroP30{0.f, 0.f, 30.f};
    static constexpr Vector3 P360{0.f, 0.f, 360.f};
    static constexpr Vector3 Two{2.f, 2.f, 2.f};
    static constexpr Vector3 TwoP2{2.2f, 2.2f, 1.f};
    static constexpr Vector3 TwoP5{2.5f, 2.5f, 1.f};
    static constexpr Vector3 Three{3.f, 3.f, 3.f};
    static constexpr Vector3 Other{-0.15f, 0.f, 0.f};
    static constexpr Vector3 Other2{-0.25f, 0.f, 0.f};

    static float FastDistance(const Vector3& start, const Vector3& end) {
        return engine::Distance(start, end);
    }
    // Unclamped: a percent outside 0..1 extrapolates.
    static void FastLerp(const Vector3& start, const Vector3& end, float percent, Vector3& result) {
        // From (0, 0, 0) to (2, 4, 0), percent 0.25 gives (0.5, 1, 0) and 1.5 gives (3, 6, 0). At
        // percent 1 rounding can leave the result slightly off `end`.
        result = start + (end - start) * percent;
    }
};

} // namespace framework
