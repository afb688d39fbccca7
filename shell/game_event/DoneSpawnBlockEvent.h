#pragma once
#include "framework/core/GameEvent.h"

namespace shell {

// The colour-run controller restored and re-coloured the blocks; the next countdown may start.
class DoneSpawnBlockEvent : public framework::GameEvent {};

} // namespace shell
