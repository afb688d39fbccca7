#pragma once
#include "framework/core/GameEvent.h"

namespace shell {

// The chase player left a hiding place.
class PlayerExitEvent : public framework::GameEvent {};

} // namespace shell
