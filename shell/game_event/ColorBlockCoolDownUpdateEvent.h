#pragma once
#include "framework/core/GameEvent.h"

namespace shell {

// The seconds left of the colour-run countdown, for the bots.
class ColorBlockCoolDownUpdateEvent : public framework::GameEvent {
public:
    int Time = 0;
};

} // namespace shell
