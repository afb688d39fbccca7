#pragma once
#include "engine/core/Math.h"

// The colour run's authored numbers: the scenes in metres, the HUD and roulette in reference pixels.
namespace ColorBlockRun::layout {

// --- blocks and bots
inline constexpr float kBlockSize = 4, kBlockThickness = 0.5f; // square top, pivot at its centre
inline constexpr float kBlockEnd = 2;                          // the end marker, along +z from the pivot
inline constexpr float kBotHeight = 1.8f, kBotRadius = 0.35f;  // at unit scale
inline constexpr int kBotTemplates = 5;

// --- the arena (scene 4)
inline constexpr int kArenaCells = 8; // the grid the start marker is the corner of
inline constexpr float kCellSpacing = 4.5f;
inline constexpr float kFloorTop = 4.6f; // block tops of both scenes
// The death plane: a slab between the blocks' undersides and the hub below (its walls and platform rise
// 2 m), so that every fall crosses it and nothing standing in the hub touches it.
inline constexpr float kDieBelow = 1.6f; // its centre under the tops
inline constexpr float kDieThickness = 1.2f;
inline constexpr float kArenaStart = -(kArenaCells - 1) * kCellSpacing / 2; // x and z of cell (0, 0)

// --- the track (scene 5), along +z
inline constexpr engine::Vector3 kTrackStart{0, kFloorTop, 5}; // a one-lane track's first cell
inline constexpr float kStartGroundFront = 2.5f, kStartGroundDepth = 12, kStartGroundWidth = 20;
inline constexpr float kWallZ = 2, kWallHeight = 3, kWallThickness = 0.4f;
inline constexpr engine::Vector3 kPlayerStart{0, kFloorTop, -1};
inline constexpr float kSpawnRowZ = -4; // the bots' 8 start points, in two rows behind the player
inline constexpr float kEndGroundLength = 10;
inline constexpr float kTrackDieWidth = 40, kTrackDieLength = 200;
inline constexpr float kFinishDepth = 3;

// --- HUD
inline constexpr float kBarTop = 150; // below the gold and rank counters
inline constexpr engine::Vector2 kBarSize{640, 90};
inline constexpr int kBarFont = 52;
inline constexpr float kCountTop = 280;
inline constexpr engine::Vector2 kCountSize{240, 140};
inline constexpr int kCountFont = 110;
inline constexpr float kTurnLeft = 40;
inline constexpr engine::Vector2 kTurnSize{240, 100};
inline constexpr int kTurnFont = 56;
inline constexpr float kCaptionY = 250;
inline constexpr engine::Vector2 kCaptionSize{640, 180};
inline constexpr int kCaptionFont = 110;
inline constexpr float kJumpMargin = 60;
inline constexpr engine::Vector2 kJumpSize{260, 260};
inline constexpr float kCornerMargin = 40, kCornerTop = 420, kCornerGap = 150;
inline constexpr engine::Vector2 kCornerSize{180, 120};

// --- roulette
inline constexpr int kRouletteItems = 10;
inline constexpr float kViewWidth = 1000, kItemHeight = 240;
inline constexpr float kRouletteTitleY = 260;

} // namespace ColorBlockRun::layout
