#pragma once
#include "engine/core/Math.h"

#include <array>

// The authored numbers of the hide-and-seek scene, its bots and the player's part.
namespace HideAndSeek::layout {

using engine::Vector3;

// The round.
inline constexpr int kHidderBots = 4, kSeekerBots = 2;
inline constexpr float kWaitSeconds = 10, kHuntSeconds = 60;

// The maps stand side by side far from the hub, each 36 units square with its top at y 0. Waypoints,
// spawns and props keep to the middle 24: the outer ring is out of the bots' way.
inline constexpr int kMaps = 3;
inline constexpr float kMapSize = 36, kFloorThickness = 0.5f, kWallHeight = 3, kWallThickness = 0.5f;
inline Vector3 MapOrigin(int map) {
    return {200.f + 60.f * static_cast<float>(map), 0, 0};
}

// Per map, relative to its origin. The waiting room sits in the north-east corner with its doors facing
// south; hider point 0 (the player's) faces the first prop.
inline constexpr Vector3 kSpawnPlayer{0, 0, -8};
inline constexpr std::array<Vector3, 6> kHidderSpawns{Vector3{0, 0, -8}, Vector3{-8, 0, -8},
                                                      Vector3{-8, 0, 0}, Vector3{-8, 0, 8},
                                                      Vector3{0, 0, 4},  Vector3{4, 0, -4}};
inline constexpr Vector3 kRoomCentre{8, 0, 8}; // the waiting room, 6 square inside
inline constexpr float kRoomSize = 6;
inline constexpr std::array<Vector3, 4> kSeekerSpawns{Vector3{8, 0, 8}, Vector3{6.5f, 0, 9.5f},
                                                      Vector3{9.5f, 0, 9.5f}, Vector3{8, 0, 10}};
inline constexpr std::array<Vector3, 10> kWaypoints{
    Vector3{-9, 0, -9}, Vector3{-9, 0, 9}, Vector3{0, 0, 9},   Vector3{-3, 0, 3}, Vector3{3, 0, 0},
    Vector3{9, 0, -9},  Vector3{0, 0, -3}, Vector3{-5, 0, -5}, Vector3{6, 0, 2},  Vector3{2, 0, -9}};
inline constexpr float kDoorWidth = 1.5f, kDoorOpenSlide = 1.6f; // each door slides this far aside
inline constexpr float kBoxCheckSize = 1.4f;

// The eight props of every map, Obj1 .. Obj8 (the first in front of the player's spawn).
inline constexpr std::array<Vector3, 8> kProps{Vector3{0, 0, -4.5f}, Vector3{-4, 0, -8}, Vector3{-10, 0, 4},
                                               Vector3{4, 0, 6},     Vector3{10, 0, -2}, Vector3{-2, 0, 8},
                                               Vector3{6, 0, -10},   Vector3{-6, 0, -2}};

// Bots.
inline constexpr float kHidderSpeed = 3.5f, kSeekerSpeed = 4, kSeekerStopping = 1;
inline constexpr float kSwingSeconds = 1, kSwingStart = 0.3f, kSwingEnd = 0.9f;
inline constexpr Vector3 kSwingBoxAt{0, 0.9f, 1.1f}, kSwingBoxSize{1.2f, 1.8f, 1.6f};

// The player's part.
inline constexpr float kAimDistance = 30;
inline constexpr int kCooldownSeconds = 3;

} // namespace HideAndSeek::layout
