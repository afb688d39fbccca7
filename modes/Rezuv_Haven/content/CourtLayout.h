#pragma once
#include "engine/core/Math.h"

// The basketball court on the square's east side, in metres relative to the town's centre. From the ball
// rack, looking north as the spawn does, a throw drops through the hoop.
namespace Rezuv_Haven::layout {

inline constexpr float kBallRadius = 0.15f;
inline constexpr float kBallMass = 0.6f; // kg
inline constexpr float kThrowSpeed = 8;  // m/s
// The held ball appears before the chest.
inline constexpr engine::Vector3 kBallSpawnOnPlayer{0, 1.2f, 0.8f};
inline constexpr float kLookReach = 8;
// The rack's three balls, the first in the look ray's path from where the stick's walk east ends.
inline constexpr engine::Vector3 kRackAt{8, 0, -3};
inline constexpr float kRackHeight = 1.9f; // the balls rest on its top
inline constexpr float kRackBallSpacing = 0.5f;
// The hoop: its ring's centre and the trigger just under it.
inline constexpr engine::Vector3 kHoopAt{8, 3.05f, 4};
inline constexpr engine::Vector3 kHoopTrigger{1.4f, 0.4f, 1.6f};
inline constexpr float kRingRadius = 0.45f;

} // namespace Rezuv_Haven::layout
