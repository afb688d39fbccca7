#pragma once
#include "framework/core/GameEvent.h"

namespace shell {

// The bike rider died, or the player left the bike course from the settings panel.
class BikeDieEvent : public framework::GameEvent {};

} // namespace shell
