#pragma once
#include "engine/core/Math.h"

// The basketball court on the square's east side, in metres relative to the town's centre.
namespace Rezuv_Haven::layout {

inline constexpr float kBallRadius = 0.15f;
inline constexpr float kBallMass = 0.6f; // kg
inline constexpr float kThrowSpeed = 8;  // m/s
// The held ball appears before the chest.
inline constexpr engine::Vector3 kBallSpawnOnPlayer{0, 1.2f, 0.8f};
inline constexpr float kLookReach = 8;
// Where a thrower stands facing east with the view north; the scripts' walk east from the spawn ends here.
inline constexpr engine::Vector3 kThrowerAt{8.9f, 0, -5.9f};
// The rack's three balls lie along the view from there, where the look ray passes at their height.
inline constexpr engine::Vector3 kRackAt{kThrowerAt.x, 0, kThrowerAt.z + 1.7f};
inline constexpr float kRackHeight = 1.97f; // the balls rest on its top
inline constexpr float kRackBallSpacing = 0.5f;
// The hoop's ring centre and the trigger just under it: a throw from the thrower's spot, 8 m/s up and
// along the view, comes down through it 9.75 m on (the ball leaves 0.8 m to the thrower's front).
inline constexpr engine::Vector3 kHoopAt{kThrowerAt.x + 0.8f, 3.05f, kThrowerAt.z + 9.75f};
inline constexpr engine::Vector3 kHoopTrigger{1.4f, 0.4f, 1.6f};
inline constexpr float kRingRadius = 0.45f;

} // namespace Rezuv_Haven::layout
