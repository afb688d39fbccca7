#pragma once
#include "framework/core/GameEvent.h"

namespace shell {

// The colour-run countdown reached zero: the wrong-coloured blocks drop.
class BlockDropEvent : public framework::GameEvent {};

} // namespace shell
