#pragma once
#include "engine/core/Math.h"

namespace engine {

// What a mesh query found: the point, the wall normal (ray casts and edges), how far, the area bit there.
struct NavMeshHit {
    Vector3 position{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = Mathf::Infinity;
    int mask = 0; // 1 << area of the polygon at position
    bool hit = false;
};

} // namespace engine
