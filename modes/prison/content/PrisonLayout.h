#pragma once
#include "engine/core/Math.h"

// Scene 3's authored numbers: ten rooms in a row along +z, centred on x = 0, a checkpoint near the start of
// each, a jumpable pit in the trap corridor and the gate past the last checkpoint. The course starts past
// the hub's north wall (z = 15), whose scene stays loaded below it.
namespace prison::layout {

constexpr float kCourseStart = 40; // m along z

constexpr int kRooms = 10;
constexpr float kRoomLength = 12; // m along z
constexpr float kRoomWidth = 8;   // m along x
constexpr float kWallHeight = 3;  // m
constexpr float kWallThickness = 0.4f;
constexpr float kFloorThickness = 0.5f;
constexpr float kDoorWidth = 3;         // m, the opening in each room's front wall
constexpr float kCheckPointIn = 2;      // m from a room's start to its checkpoint
constexpr float kCheckPointTrigger = 2; // m, radius of a checkpoint's trigger
constexpr float kMarkerSize = 0.6f;     // m, the checkpoint's flag post

// The trap corridor's pit (room 1), between checkpoints 1 and 2: a 2 m gap over a "TrapTele" bottom.
constexpr float kPitStart = kCourseStart + 17; // m along z
constexpr float kPitLength = 2;                // m
constexpr float kPitDepth = 3;                 // m below the floor to the pit's bottom
constexpr float kPitTriggerBelow = 0.7f;       // m below the floor where the pit's trigger starts

// The yard's lava pit (room 2), between checkpoints 2 and 3, as deep as the corridor's and also "TrapTele".
constexpr float kLavaStart = kCourseStart + 29.5f; // m along z
constexpr float kLavaLength = 3;                   // m

constexpr float kWinTriggerAt = kCourseStart + 118; // m along z: the gate yard's far end
constexpr float kKitchenDoor = kCourseStart + 84;   // m along z: room 7's front wall, where BoxMap sits
constexpr int kKitchenMap = 7;

inline float RoomStart(int room) {
    return kCourseStart + kRoomLength * static_cast<float>(room);
}
inline engine::Vector3 CheckPointAt(int id) {
    return {0, 0, RoomStart(id) + kCheckPointIn};
}

} // namespace prison::layout
