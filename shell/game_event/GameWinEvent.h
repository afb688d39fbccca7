#pragma once
#include "framework/core/GameEvent.h"

namespace shell {

// A colour-run round was won (the arena's win, or the player reaching the track's destination).
class GameWinEvent : public framework::GameEvent {};

} // namespace shell
