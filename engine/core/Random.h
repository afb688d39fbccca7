#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// The one shared random source.
class Random {
public:
    static void InitState(std::uint32_t seed);
    static float value(); // [0, 1]
    // Excludes max; returns min when max <= min.
    static int Range(int min, int max);
    // Includes both ends.
    static float Range(float min, float max);
    static std::uint32_t NextUInt();
    // Tests: the next calls of value() (and the ranges built on it) return these, in order.
    static void Script(std::vector<float> values);
    static void ClearScript();
};

} // namespace engine
