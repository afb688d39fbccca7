#pragma once
#include "modes/prison/content/PrisonLayout.h"
#include "modes/prison/data/PropTimings.h"

namespace engine {
class Transform;
}

// Scene 3's rooms are furnished room by room: each room's file registers its builder here, and the scene
// builder runs them in room order once the bare rooms stand. A room with no builder stays bare.
namespace prison::rooms {

// Fills the room object `room` (its props become its descendants, so a RoomPolice on it finds them).
using Furnisher = void (*)(engine::Transform* room, const Fennick_reskin::PropTimings& timings);

bool Register(int room, Furnisher furnisher);
// Runs every registered builder on the room objects below `rooms` (one child per room, in order).
void Furnish(engine::Transform* rooms);

} // namespace prison::rooms
