/*
 * Draws the shared random numbers from one four-word state, with a queue of scripted values in
 * front of it. value() and both ranges use the queue first, while NextUInt() goes straight to the
 * state.
 */
#include "engine/core/Random.h"

#include <deque>

namespace engine {
namespace {
// xorshift128: small, fast and the same on every machine.
std::uint32_t s[4] = {123456789, 362436069, 521288629, 88675123};
std::deque<float> g_script;
} // namespace

void Random::InitState(std::uint32_t seed) {
    // splitmix32 spreads a small seed over the whole state.
    std::uint32_t z = seed;
    for (auto& w : s) {
        z += 0x9e3779b9u;
        std::uint32_t x = z;
        x = (x ^ (x >> 16)) * 0x85ebca6bu;
        x = (x ^ (x >> 13)) * 0xc2b2ae35u;
        w = x ^ (x >> 16);
    }
    // An all-zero state would make NextUInt() return 0 forever.
    if (!(s[0] | s[1] | s[2] | s[3])) s[0] = 1;
}

std::uint32_t Random::NextUInt() {
    std::uint32_t t = s[3];
    const std::uint32_t x = s[0];
    s[3] = s[2];
    s[2] = s[1];
    s[1] = x;
    t ^= t << 11;
    t ^= t >> 8;
    s[0] = t ^ x ^ (x >> 19);
    return s[0];
}

float Random::value() {
    if (!g_script.empty()) {
        const float v = g_script.front();
        g_script.pop_front();
        return v;
    }
    // 24 bits fit a float exactly, so the largest draw divides to exactly 1.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    if (!g_script.empty()) {
        const float v = value();
        const long long span = static_cast<long long>(max) - min;
        long long k = static_cast<long long>(v * static_cast<double>(span));
        // A scripted 1 would land on max: Range(0, 4) gives k = 4, pulled back to 3.
        if (k >= span) k = span - 1;
        if (k < 0) k = 0;
        return static_cast<int>(min + k);
    }
    // Widened before subtracting, since max - min can overflow an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<long long>(max) - min);
    return static_cast<int>(min + static_cast<long long>(NextUInt() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

void Random::Script(std::vector<float> values) { g_script.assign(values.begin(), values.end()); }
void Random::ClearScript() { g_script.clear(); }

} // namespace engine
