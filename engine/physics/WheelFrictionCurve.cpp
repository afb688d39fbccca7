#include "engine/physics/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
    const float s = std::abs(slip);
    const float es = std::max(extremumSlip, 1e-4f);
    const float as = std::max(asymptoteSlip, es + 1e-4f);
    float v;
    if (s <= es) {
        // Rises with a slope of 2 * value / slip at zero and flattens at the extremum.
        const float t = s / es;
        v = extremumValue * t * (2.f - t);
    } else if (s < as) {
        const float u = (s - es) / (as - es);
        v = extremumValue + (asymptoteValue - extremumValue) * u * u * (3.f - 2.f * u);
    } else {
        v = asymptoteValue;
    }
    return v * stiffness;
}

} // namespace engine
