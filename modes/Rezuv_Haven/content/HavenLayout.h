#pragma once
#include "engine/core/Math.h"

// The town of scene 18, in metres. It stands far from the hub's floor, which stays loaded under the mode
// scenes; positions below are relative to the town's centre `kTownAt` unless they say otherwise.
namespace Rezuv_Haven::layout {

inline constexpr engine::Vector3 kTownAt{0, 0, 300};
inline constexpr float kTownSize = 120;  // square, the edges fenced
inline constexpr float kSlab = 0.2f;     // thickness of every ground slab, tops at y 0
inline constexpr float kSquareSize = 30; // the buildable square at the centre
inline constexpr float kRoadInner = 15;  // the ring road runs from here ...
inline constexpr float kRoadOuter = 23;  // ... to here out from the centre
inline constexpr float kPavementOuter = 25;
inline constexpr float kRoadMiddle = (kRoadInner + kRoadOuter) / 2;
// The lake in the north-east garden and its shore.
inline constexpr engine::Vector3 kLakeAt{44, 0, 44};
inline constexpr float kLakeSize = 22, kShoreWidth = 3;
inline constexpr float kFenceHeight = 1.2f, kFenceThickness = 0.3f;
// The player's spawn: the square's south half, facing north towards the bandstand, a buildable stage
// whose top the screen centre meets from the spawn (the camera looks only 5 degrees down).
inline constexpr engine::Vector3 kSpawnOnSquare{0, 0.1f, -6};
inline constexpr engine::Vector3 kStageAt{0, 0, -1}; // centre of its foot
inline constexpr engine::Vector3 kStageSize{12, 1.9f, 7};
inline constexpr int kCarWaypoints = 8; // round the block on the ring road
inline constexpr int kGardenPoints = 6;

// The portals' arches on the square: Skarrow's 5 m behind the spawn, in the walk back from it.
struct Portal {
    const char* mode;   // a GameType name
    engine::Vector3 at; // centre of the opening's foot
};
inline constexpr Portal kPortals[] = {
    {"Skarrow", {0, 0, -11}},   {"LavaMode", {-9, 0, -11}}, {"WuzzleRezuv", {9, 0, -11}},
    {"ToiletWar", {-11, 0, 9}}, {"ColorRun", {11, 0, 9}},
};
inline constexpr engine::Vector3 kPortalOpening{3, 3, 1}; // the trigger, metres
inline constexpr float kPortalPost = 0.4f;

struct House {
    engine::Vector3 at; // centre of its foot
    engine::Vector3 size;
};
inline constexpr House kHouses[] = {
    {{-40, 0, 42}, {12, 6, 9}},  {{-14, 0, 44}, {10, 5, 8}}, {{-42, 0, -42}, {12, 6, 9}},
    {{40, 0, -42}, {11, 6, 10}}, {{44, 0, 4}, {9, 5, 12}},   {{-44, 0, 6}, {9, 5, 12}},
};

} // namespace Rezuv_Haven::layout
