#pragma once
#include "framework/core/GameEvent.h"

namespace Toilet_war {

// A heal box was used: every box shows again whether its next use is free.
class TWUseHealBox : public framework::GameEvent {};

} // namespace Toilet_war
