#pragma once
#include "engine/core/Math.h"
#include "engine/tween/TweenTypes.h"

#include <vector>

namespace skarrow::layout {

// The course climbs along +z from kStart, its path centred on x = kStart.x. Lengths in metres.
inline constexpr engine::Vector3 kStart{0, 0, 60};
inline constexpr float kPathWidth = 4;
inline constexpr float kPieceThickness = 0.5f;
inline constexpr engine::Vector3 kPadSize{4, 0.5f, 4};
inline constexpr engine::Vector3 kTriggerSize{4, 2.5f, 4};
inline constexpr float kTriggerBelowTop = 0.05f; // the trigger reaches just under the pad's top
inline constexpr int kCheckpoints = 11;
inline constexpr int kLastCheckpointId = 10;
inline constexpr float kKillFloorDrop = 8;    // below the lowest piece
inline constexpr float kKillFloorMargin = 12; // beyond the course on every side
inline constexpr engine::Vector3 kDoorSize{1.2f, 2.5f, 0.4f};
inline constexpr float kDoorX = 1.4f; // from the path's centre: a door leaves a 2.8 m way past it
inline constexpr float kFinishLength = 4;
inline constexpr engine::Vector3 kRailSize{4, 1.5f, 0.4f};
inline constexpr float kMoverSide = 6; // moving platforms beside the path, this far from its centre
inline constexpr engine::Vector3 kMoverSize{3, 0.5f, 3};
inline constexpr float kLinkInset = 0.5f; // a link's ends, this far onto each platform

// One step of a section between two checkpoints.
enum class StepKind { Walk, Gap, Kill };
struct Step {
    StepKind kind;
    float length;
    float rise = 0;    // of the next piece's top over this one's (a gap's)
    bool door = false; // a walk with a door at its side
};

// A moving platform beside a section.
struct Mover {
    int section;
    bool rotate;
    engine::Vector3 target; // local offset to move by, or Euler angles to turn to
    float seconds;          // one leg
    engine::LoopType loop;
};

// Sections 0..9, from checkpoint i to i + 1. Section 0 is the flat walk, section 1 begins with 3 m of walk
// and a kill platform straight on.
inline const std::vector<std::vector<Step>>& Sections() {
    using K = StepKind;
    static const std::vector<std::vector<Step>> sections = {
        {{K::Walk, 8}},
        {{K::Walk, 3}, {K::Kill, 2}, {K::Walk, 3}, {K::Gap, 2, 0.5f}, {K::Walk, 4}},
        {{K::Walk, 3, 0, true}, {K::Gap, 2.5f}, {K::Walk, 3}, {K::Gap, 2, 0.6f}, {K::Walk, 3}},
        {{K::Walk, 4}, {K::Kill, 2.5f}, {K::Walk, 3, 0, true}, {K::Gap, 3}, {K::Walk, 3}},
        {{K::Walk, 3}, {K::Gap, 2, 1.0f}, {K::Walk, 4}, {K::Gap, 2, -0.5f}, {K::Walk, 3}},
        {{K::Walk, 3, 0, true}, {K::Kill, 2}, {K::Walk, 3}, {K::Gap, 2.5f, 0.8f}, {K::Walk, 3}},
        {{K::Walk, 4}, {K::Gap, 3}, {K::Walk, 3}, {K::Gap, 2, 1.2f}, {K::Walk, 3}},
        {{K::Walk, 3}, {K::Kill, 2}, {K::Walk, 3}, {K::Gap, 2, 0.5f}, {K::Walk, 3}},
        {{K::Walk, 3}, {K::Gap, 2.5f, 0.6f}, {K::Walk, 4}, {K::Gap, 2}, {K::Walk, 3}},
        {{K::Walk, 4}, {K::Gap, 2, 0.4f}, {K::Walk, 3}, {K::Kill, 2}, {K::Walk, 3}},
    };
    return sections;
}

inline const std::vector<Mover>& Movers() {
    using engine::LoopType;
    static const std::vector<Mover> movers = {
        {2, false, {0, 0, 4}, 2.5f, LoopType::Yoyo},      {3, false, {3, 0, 0}, 2, LoopType::Yoyo},
        {4, false, {0, 5, 0}, 3, LoopType::Yoyo},         {5, true, {0, 360, 0}, 4, LoopType::Restart},
        {6, true, {0, 360, 0}, 3, LoopType::Incremental}, {7, true, {0, 0, 25}, 2, LoopType::Yoyo},
    };
    return movers;
}

// A walkable piece of the path as laid out: its z extent and its top.
struct Piece {
    float z0, z1, top;
    bool checkpoint;
};

// Where the ally runners start and end on a pad, from its centre.
inline const std::vector<engine::Vector3>& PadPoints() {
    static const std::vector<engine::Vector3> points = {{-1, 0, -1}, {1, 0, 0}, {-1, 0, 1}};
    return points;
}

} // namespace skarrow::layout
