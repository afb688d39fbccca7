#pragma once
#include "framework/core/GameEvent.h"

namespace shell {

// The shared player died (raised after its death delay); the colour-run round ends as lost.
class PlayerDieEvent : public framework::GameEvent {};

} // namespace shell
