#pragma once
#include "framework/core/GameEvent.h"

namespace Toilet_war {

// A camera man was unlocked: every camera man still waiting shows again whether its unlock is free.
class TWCameraManFree : public framework::GameEvent {};

} // namespace Toilet_war
