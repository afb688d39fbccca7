#pragma once
#include "engine/core/Math.h"

#include <array>
#include <string_view>
#include <vector>

// The chase maps and the chase player, in metres. The maps (one is loaded at a time) stand at one origin
// far from the hub, which stays loaded beside them; every map point below is relative to that origin, on
// the floor (y 0).
namespace chase::layout {

using engine::Vector3;

// --- the chase player
inline constexpr float kPlayerRadius = 0.35f;
inline constexpr float kPlayerHeight = 1.8f;
inline constexpr float kEyeHeight = 1.6f;
inline constexpr float kCameraFov = 70; // degrees
inline constexpr float kMouseLookScale = 0.15f;
inline constexpr Vector3 kMapOrigin{300, 0, 0};
// Where the inactive player waits: a spot on the floor of every map near its start, so that the monsters
// that pick their first target before the player is placed already head for the start.
inline constexpr Vector3 kPlayerParking{kMapOrigin.x - 16, 0, kMapOrigin.z - 12};

// --- pooled entities
inline constexpr float kMonsterRadius = 0.5f;
inline constexpr float kMonsterTriggerRadius = 0.7f;
inline constexpr float kMonsterHeight = 2.0f;
inline constexpr float kBotRadius = 0.3f;
inline constexpr float kBotTriggerRadius = 0.4f;
inline constexpr float kBotHeight = 1.8f;
inline constexpr float kBoosterRadius = 0.6f;
inline constexpr float kSpeedTargetEasy = 4.5f, kSpeedTargetMedium = 5, kSpeedTargetHard = 5.5f;

// --- props
inline constexpr Vector3 kFurnitureSize{1.4f, 2.2f, 1.0f};   // the solid body of a hiding place
inline constexpr Vector3 kHideTriggerSize{2.0f, 2.0f, 2.0f}; // where the player is in reach
inline constexpr float kHideTriggerAhead = 1.5f;             // from the body along its facing
inline constexpr float kHideExitAhead = 2.0f;
inline constexpr Vector3 kBlockSize{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 kPushZoneSize{5.6f, 2.0f, 2.0f}; // the player's reach around a block
inline constexpr float kBlockMarkerDistance = 3;          // each marker from the block
inline constexpr float kBlockStopWallDistance = 4.5f;     // the wall past each marker
inline constexpr Vector3 kStopWallSize{1.5f, 2.0f, 0.4f};
inline constexpr float kWallHeight = 3;
inline constexpr float kWallThickness = 0.5f;

struct Box {
    Vector3 center; // on the floor: y is ignored and the box stands on it
    Vector3 size;
};
// A hiding place: its body's centre and the direction it opens to (+z or -z, +x or -x).
struct HidePlace {
    Vector3 at;
    Vector3 facing;
};
// A route's waypoints, in walking order.
using RoutePoints = std::vector<Vector3>;

struct MapLayout {
    std::string_view scene;
    std::string_view name;
    Vector3 origin;
    float width, depth; // along x and z
    float timeMonsterSpawn;
    Vector3 playerStart; // faces +z
    std::vector<Box> obstacles;
    std::vector<Vector3> monsterPoints; // 30 m or more from the start
    std::vector<Vector3> botPoints;
    std::vector<RoutePoints> routes;
    std::vector<Vector3> boosterPoints; // the first 3 m ahead of the start
    std::vector<HidePlace> hidePlaces;  // the first opens 2 m behind the start
    Vector3 block;                      // 3 m right of the start, sliding along z
};

inline const Vector3 kAhead{0, 0, 1};
inline const Vector3 kBack{0, 0, -1};
inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kLeft{-1, 0, 0};

// "TTH_Map1": a warehouse of shelves.
inline MapLayout Warehouse() {
    MapLayout m{"TTH_Map1", "Warehouse", kMapOrigin, 40, 40, 30, {-14, 0, -14}, {}, {}, {}, {}, {}, {}, {}};
    for (float z : {-8.f, 0.f, 8.f})
        for (float x : {-4.f, 8.f})
            m.obstacles.push_back({{x, 0, z}, {8, 2.5f, 1}});
    m.monsterPoints = {{15, 0, 15}, {15, 0, 5}, {5, 0, 15}, {16, 0, -4}, {-4, 0, 16}};
    m.botPoints = {{-6, 0, -14}, {2, 0, -10},  {10, 0, -4}, {-10, 0, 4}, {2, 0, 12},
                   {14, 0, -14}, {-16, 0, 12}, {10, 0, 4},  {-2, 0, 4},  {2, 0, -4}};
    // The routes keep clear of the start's corner, so a hunting monster's last metres there are its own.
    m.routes = {{{-16, 0, 2}, {-16, 0, 14}, {-10, 0, 16}},
                {{2, 0, -16}, {2, 0, 16}, {14, 0, 16}, {14, 0, -16}},
                {{-10, 0, -4}, {14, 0, -4}, {14, 0, 4}, {-10, 0, 4}},
                {{16, 0, -10}, {4, 0, -12}, {-2, 0, 4}, {-12, 0, 4}, {-2, 0, 12}, {16, 0, 12}},
                {{-6, 0, 12}, {8, 0, 12}, {8, 0, 4}, {-6, 0, 4}, {-6, 0, -4}}};
    m.boosterPoints = {{-14, 0, -11}, {-16, 0, 5}, {-10, 0, 14}, {2, 0, -14}, {14, 0, -12},
                       {2, 0, 4},     {16, 0, 0},  {-2, 0, 12},  {10, 0, 14}, {-12, 0, -2}};
    m.hidePlaces = {{{-14, 0, -17.5f}, kAhead}, {{16, 0, -19}, kAhead}, {{-19, 0, 2}, kRight},
                    {{19, 0, 10}, kLeft},       {{-6, 0, 19}, kBack},   {{6, 0, -19}, kAhead}};
    m.block = {-11, 0, -14};
    return m;
}

// "TTH_Map2": a school corridor with classrooms on both sides.
inline MapLayout School() {
    MapLayout m{"TTH_Map2", "School", kMapOrigin, 48, 32, 25, {-20, 0, -12}, {}, {}, {}, {}, {}, {}, {}};
    // Classrooms west and east of the corridor; the west one, where the round starts, has its door facing
    // the start and no bot route inside.
    m.obstacles = {{{-8, 0, -14.5f}, {0.4f, kWallHeight, 3}},
                   {{-8, 0, 1.5f}, {0.4f, kWallHeight, 17}},
                   {{8, 0, -3}, {0.4f, kWallHeight, 14}},
                   {{8, 0, 13}, {0.4f, kWallHeight, 6}}};
    for (float x : {-14.f, 0.f, 14.f})
        for (float z : {-4.f, 4.f})
            m.obstacles.push_back({{x, 0, z}, {3, 0.8f, 1}}); // desks
    m.monsterPoints = {{12, 0, 12}, {20, 0, 0}, {20, 0, 12}, {12, 0, -12}, {20, 0, -12}};
    // The bots keep to the north half: the corridor from the monsters' points to the start stays clear.
    m.botPoints = {{-2, 0, 10}, {-2, 0, 4}, {4, 0, 2},  {-4, 0, 6}, {14, 0, 8},
                   {2, 0, 6},   {2, 0, 12}, {16, 0, 4}, {-2, 0, 2}, {4, 0, 14}};
    m.routes = {{{12, 0, 4}, {20, 0, 12}, {14, 0, 14}},
                {{-4, 0, 2}, {-4, 0, 12}, {4, 0, 12}, {4, 0, 2}},
                {{-4, 0, 8}, {4, 0, 7}, {14, 0, 8}, {20, 0, 6}},
                {{12, 0, 6}, {20, 0, 2}, {16, 0, 14}},
                {{-2, 0, 2}, {-2, 0, 10}, {4, 0, 10}, {4, 0, 2}}};
    m.boosterPoints = {{-20, 0, -9}, {-14, 0, 12}, {-2, 0, -6}, {2, 0, 10}, {14, 0, -12},
                       {20, 0, 10},  {-16, 0, 2},  {4, 0, -4},  {16, 0, 2}, {-4, 0, 14}};
    m.hidePlaces = {{{-20, 0, -15.5f}, kAhead}, {{-23, 0, 8}, kRight}, {{-10, 0, 15}, kBack},
                    {{2, 0, -15}, kAhead},      {{6, 0, 15}, kBack},   {{23, 0, -8}, kLeft},
                    {{23, 0, 6}, kLeft},        {{14, 0, 15}, kBack}};
    m.block = {-17, 0, -12};
    return m;
}

} // namespace chase::layout
