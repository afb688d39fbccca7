#pragma once
#include "framework/core/GameEvent.h"

namespace shell {

// The colour-run READY/GO introduction ended.
class ColorBlockRunReadyEvent : public framework::GameEvent {};

} // namespace shell
