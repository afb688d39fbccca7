#pragma once
#include "framework/core/GameEvent.h"

namespace Rezuv_Haven {

// One basket, whoever threw the ball.
class ScoreEvent : public framework::GameEvent {};

} // namespace Rezuv_Haven
