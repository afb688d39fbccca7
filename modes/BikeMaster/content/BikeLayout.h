#pragma once
#include "engine/core/Math.h"

// Authored numbers of the bike course and its bike.
namespace BikeMaster::layout {

inline constexpr engine::Vector3 kCourseOrigin{0, 0, -400}; // apart from the hub, which stays loaded
inline constexpr int kCheckpoints = 51;
inline constexpr float kCheckpointSpacing = 15; // m along +z
inline constexpr float kRoadWidth = 4;
inline constexpr float kArchAhead = 3; // m from a respawn spot to its trigger arch
inline constexpr engine::Vector3 kArchSize{4, 3, 0.5f};

inline constexpr float kBikeMass = 20;
inline constexpr float kBikeDrag = 1;
inline constexpr float kBikeAngularDrag = 2;
inline constexpr float kRiderRadius = 0.3f;
inline constexpr float kRiderHeight = 1.6f;
inline constexpr float kLookAtHeight = 1.2f;

} // namespace BikeMaster::layout
