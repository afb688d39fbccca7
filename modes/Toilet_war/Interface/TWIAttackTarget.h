#pragma once
// The toilet war's combat contracts are the shell's, since the shared player implements them.
#include "shell/player/TWIAttackTarget.h"
#include "shell/player/TWIDamageable.h"

namespace Toilet_war {
using shell::TWIAttackTarget;
using shell::TWIDamageable;
using shell::TWIDamageDealer;
} // namespace Toilet_war
