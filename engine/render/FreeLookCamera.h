#pragma once
#include "engine/render/VirtualCamera.h"

namespace engine {

// An orbit around the follow target: the horizontal axis is the angle round it (degrees, wrapping), the
// vertical axis (0 bottom .. 1 top) slides between three rings given as height and radius. Looks at the
// look-at target, or the follow target without one. Game code moves the axes (touch drags).
class FreeLookCamera : public VirtualCamera {
public:
    struct Axis {
        float value = 0;
        float minValue = 0, maxValue = 1;
        bool wrap = false;
        void Clamp();
    };
    struct Orbit {
        float height, radius;
    };

    FreeLookCamera();
    Axis xAxis{0, 0, 360, true};
    Axis yAxis{0.5f, 0, 1, false};
    Orbit orbits[3] = {{4.5f, 1.75f}, {2.5f, 3.f}, {0.4f, 1.3f}}; // top, middle, bottom
    Pose ComputePose(float time, float deltaTime) override;
};

} // namespace engine
