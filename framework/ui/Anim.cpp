/*
 * Folds the timing of the enabled parts into one span, ignoring disabled parts.
 */
#include "framework/ui/Anim.h"

#include <algorithm>
#include <limits>

namespace framework {

float Anim::TotalDuration() const {
    float total = 0.f;
    bool any = false;
    ForEachEnabled([&](const AnimationPart& p) {
        // The first enabled part replaces the seed 0, so a negative sum survives: -0.5 + 0.3 gives
        // -0.2, not 0.
        total = any ? std::max(total, p.startDelay + p.duration) : p.startDelay + p.duration;
        any = true;
    });
    return total;
}

float Anim::StartDelay() const {
    float delay = std::numeric_limits<float>::max();
    ForEachEnabled([&](const AnimationPart& p) { delay = std::min(delay, p.startDelay); });
    return delay == std::numeric_limits<float>::max() ? 0.f : delay;
}

} // namespace framework
