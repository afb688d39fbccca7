#pragma once
#include "framework/core/GameEvent.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace shell {

// A change of the player's cups. One object owned by the save root is refilled for every change: a listener
// copies what it keeps.
class AddCupEvent : public framework::GameEvent {
public:
    int cup = 0;
    engine::Ref<engine::Transform> source;
};

} // namespace shell
