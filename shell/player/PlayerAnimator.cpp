#include "shell/player/PlayerAnimator.h"

#include "engine/core/Log.h"

namespace shell {

void PlayerAnimator::OnWin() {
    engine::Debug::Log("PlayerAnimator.OnWin: the player has no animator yet");
}

} // namespace shell
