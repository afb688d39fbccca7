#pragma once
#include "engine/core/Math.h"

#include <array>
#include <vector>

// The toilet-war arenas, in metres: a walled square floor with cover blocks, the spawn anchors, the
// player's start by the south wall facing the centre (+z) and the heal-box spots. Positions below are
// from the arena's centre, which lies far from the hub's ground (the hub stays loaded beside a level).
namespace Toilet_war::layout {

inline constexpr engine::Vector3 kOrigin{0, 0, 300};

inline constexpr float kFloorSize = 60; // top at y 0
inline constexpr float kFloorThickness = 0.2f;
inline constexpr float kWallHeight = 3;
inline constexpr float kWallThickness = 1;
inline constexpr engine::Vector3 kPlayerStart{0, 0, -24}; // room behind for the camera
inline constexpr float kNavVoxel = 0.25f; // the bake's cell size

// One anchor 6 m ahead of the start, the others around the centre, all on open floor.
inline constexpr std::array<engine::Vector3, 8> kAnchors{
    {{0, 0, -18}, {0, 0, 0}, {-12, 0, -10}, {12, 0, -10}, {-14, 0, 8}, {14, 0, 8}, {-6, 0, 18}, {6, 0, 18}}};
// Around the start: camera man A 4 m ahead, camera man B 4 m to the left and heal-box spot 1 4 m to the
// right, so the first steps of a match reach them.
inline constexpr engine::Vector3 kCameraManA{0, 0, -20};
inline constexpr engine::Vector3 kCameraManB{-4, 0, -24};
inline constexpr std::array<engine::Vector3, 3> kHealBoxes{{{-20, 0, -20}, {4, 0, -24}, {0, 0, 22}}};

struct Cover {
    engine::Vector3 centre; // of its foot
    engine::Vector3 size;
};
// Each level's cover blocks, kept 3 m or more from every anchor and the start.
std::vector<Cover> CoversOfLevel(int level);

} // namespace Toilet_war::layout
