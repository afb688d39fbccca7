#pragma once

namespace engine {

// Tyre force factor against slip: rises to (extremumSlip, extremumValue), falls to
// (asymptoteSlip, asymptoteValue) and stays there; the result is scaled by stiffness.
// The force is factor * load. A larger extremum slip makes the tyre give way more before it grips.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.f;

    // Factor at |slip|; smooth (Hermite) on both pieces.
    float Evaluate(float slip) const;

    static WheelFrictionCurve Forward() { return {0.4f, 1.f, 0.8f, 0.5f, 1.f}; }
    static WheelFrictionCurve Sideways() { return {0.2f, 1.f, 0.5f, 0.75f, 1.f}; }
};

} // namespace engine
