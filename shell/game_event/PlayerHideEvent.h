#pragma once
#include "framework/core/GameEvent.h"

namespace shell {

// The chase player hid in a prop or a carton box.
class PlayerHideEvent : public framework::GameEvent {};

} // namespace shell
