/*
 * Keeps one builder slot for each room and runs the filled ones in room order, so registration has
 * to come before Furnish.
 */
#include "modes/prison/content/PrisonRooms.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <array>

namespace prison::rooms {
namespace {

// Built on first use, so Register also works from another file's static initialiser, whatever the
// order. Slots start null.
std::array<Furnisher, layout::kRooms>& Builders() {
    static std::array<Furnisher, layout::kRooms> builders{};
    return builders;
}

} // namespace

bool Register(int room, Furnisher furnisher) {
    if (room < 0 || room >= layout::kRooms) {
        engine::Debug::LogError("Room {0} is not a room of the course; its builder is left out", room);
        return false;
    }
    // A second builder for the same room replaces the first.
    Builders()[static_cast<std::size_t>(room)] = furnisher;
    return true;
}

void Furnish(engine::Transform* rooms) {
    const Fennick_reskin::PropTimings timings = Fennick_reskin::PropTimings::Load();
    for (int i = 0; i < layout::kRooms && i < rooms->childCount(); ++i)
        if (const Furnisher build = Builders()[static_cast<std::size_t>(i)])
            build(rooms->GetChild(i), timings);
}

} // namespace prison::rooms
