#pragma once
#include "engine/core/Math.h"

// The hub's ground, in metres: where the shared player stands, walks, climbs and jumps.
namespace shell::home_layout {

inline constexpr float kFloorSize = 30; // square floor, top at y 0
inline constexpr float kFloorThickness = 0.2f;
inline constexpr float kWallHeight = 2;
inline constexpr float kWallThickness = 0.5f;
inline constexpr float kStepHeight = 0.3f;          // each of the two steps
inline constexpr engine::Vector3 kStepsAt{6, 0, 6}; // front edge centre of the first step
inline constexpr float kStepWidth = 3, kStepDepth = 1.5f;
inline constexpr float kPlatformHeight = 2;
inline constexpr engine::Vector3 kPlatformAt{-6, 0, 8}; // centre of its foot
inline constexpr float kPlatformSize = 4;
inline constexpr float kLadderWidth = 1, kLadderDepth = 0.2f;
inline constexpr engine::Vector3 kPlayerAt{0, 0, 0};

} // namespace shell::home_layout
