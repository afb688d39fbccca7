#pragma once
#include "framework/core/GameEvent.h"

namespace shell::Fennick_reskin {

// The prison chef boss died (the colour-run HUD hears it too and does nothing).
class BotDieEvent : public framework::GameEvent {};

} // namespace shell::Fennick_reskin
