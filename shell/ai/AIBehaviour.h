#pragma once
#include "shell/ai/AiState.h"
#include "shell/ai/StateBehaviour.h"

namespace shell {

// The brain base of the chase runners, toilet-war bosses, online bots and camera men.
class AIBehaviour : public StateBehaviour<AiState> {
protected:
    AIBehaviour() = default;
};

} // namespace shell
