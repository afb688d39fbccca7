#include "shell/player/Player.h"

#include "engine/core/GameObject.h"

namespace shell::Fennick_reskin {

void Player::Awake() {
    playerAnimator = GetComponent<PlayerAnimator>();
    DontDestroyOnLoad(gameObject());
}

} // namespace shell::Fennick_reskin
