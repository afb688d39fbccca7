#pragma once
#include "engine/core/Math.h"

// Authored numbers of the bike course and its bike.
namespace BikeMaster::layout {

inline constexpr engine::Vector3 kCourseOrigin{300, 0, -400}; // beside the hub, which stays loaded
inline constexpr int kCheckpoints = 51;
inline constexpr int kSegments = kCheckpoints - 1;
inline constexpr float kLeadIn = 15; // m: segments 0, 1 and the last are straight, flat and this long
inline constexpr float kRoadWidth = 4;
inline constexpr float kRoadDepth = 1;
inline constexpr float kBridgeWidth = 2;
inline constexpr float kChuteWidth = 2.4f; // between the walls of the chutes 11-12 and 17-18
inline constexpr float kWaterTop = -4;
inline constexpr float kArchAhead = 3; // m from a respawn spot to its trigger arch
// Tall enough that a hopping bike still passes through it.
inline constexpr engine::Vector3 kArchSize{4, 8, 0.5f};
inline constexpr float kStraightAfterSpot = 5;  // every segment leaves its checkpoint straight ahead
inline constexpr float kStraightBeforeSpot = 4; // and comes back to +z before the next

inline constexpr float kBikeMass = 20;
inline constexpr float kRideHeight = 0.3f; // the body's origin above the ground at rest
inline constexpr float kWheelBase = 1;
inline constexpr float kSuspension = 0.2f;
inline constexpr float kSuspensionRest = 0.5f;
inline constexpr float kSpring = 1500;
inline constexpr float kDamper = 120;
inline constexpr float kRiderRadius = 0.3f;
inline constexpr float kRiderHeight = 1.6f;
inline constexpr float kRiderBottom = 0.1f;
inline constexpr float kLookAtHeight = 1.2f;

} // namespace BikeMaster::layout
