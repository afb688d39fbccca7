#pragma once
#include "engine/core/Behaviour.h"

namespace shell {

// The shared player's animation facade. For now only the win pose is asked for, and the figure has no
// animator yet: the call is logged.
class PlayerAnimator : public engine::Behaviour {
public:
    void OnWin();
};

} // namespace shell
