#pragma once
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

#include <vector>

namespace engine {

// A collider's shape in world space, with its transform's position, rotation and scale applied.
// Read by systems that build from scene geometry (navigation bakes, debug drawing).
struct ColliderShape {
    ColliderType type = ColliderType::Box;
    Vector3 center{0, 0, 0};            // world centre of the shape
    Quaternion rotation{1, 0, 0, 0};    // world orientation of the shape's axes
    Vector3 size{0, 0, 0};              // box: full edge lengths along its axes
    float radius = 0.f;                 // sphere, capsule, controller, wheel
    float height = 0.f;                 // capsule and controller: end to end, caps included
    int direction = 1;                  // capsule axis in the shape's frame: 0 x, 1 y, 2 z
    std::vector<Vector3> vertices;      // mesh: world-space vertices
    std::vector<int> indices;           // mesh: three per triangle
    bool isTrigger = false;
    bool isStatic = true;               // no rigid body carries it
    int layer = 0;
    Vector3 boundsMin{0, 0, 0};         // world axis-aligned bounds
    Vector3 boundsMax{0, 0, 0};

    // World axis of a capsule (unit length).
    Vector3 axis() const {
        const Vector3 local = direction == 0 ? Vec3::right : (direction == 2 ? Vec3::forward : Vec3::up);
        return rotation * local;
    }
};

} // namespace engine
