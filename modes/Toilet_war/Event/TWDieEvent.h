#pragma once
#include "shell/player/TWDieEvent.h"

namespace Toilet_war {
using shell::ToiletCharacterType;
using shell::TWDieEvent;
} // namespace Toilet_war
