#pragma once
#include "framework/core/GameEvent.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace shell {

// A change of the player's gold. One object owned by the save root is refilled for every change: a listener
// copies what it keeps.
class AddGoldEvent : public framework::GameEvent {
public:
    int gold = 0;                          // the change; negative for a purchase
    engine::Ref<engine::Transform> source; // where the coins fly from, or none
};

} // namespace shell
