#pragma once
#include <cstdint>
#include <functional>

namespace engine {

enum class LoopType {
    Restart,     // each loop starts again from the start value
    Yoyo,        // every other loop plays backwards
    Incremental, // each loop continues from where the previous one ended
};

enum class RotateMode {
    Fast,          // the shortest way on each axis, never beyond 360
    FastBeyond360, // straight from the start angles to the end angles: (0, 0, 360) is a full turn
    WorldAxisAdd,  // adds the given angles about the world axes
    LocalAxisAdd,  // adds the given angles about the object's own axes
};

enum class AxisConstraint : std::uint8_t { None = 0, X = 1, Y = 2, Z = 4, W = 8 };

using TweenCallback = std::function<void()>;

// Identifies a tween: slot + generation, so a handle kept across frames reads as inactive once the tween is
// gone instead of pointing at a recycled one.
struct TweenId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool operator==(const TweenId&) const = default;
};

} // namespace engine
