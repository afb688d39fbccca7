#pragma once
#include "shell/datas/PlayerConfig.h"
#include "shell/player/PlayerAnimator.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace shell::Fennick_reskin {

// The one shared third-person player, made from the pool's template by GameController::LoadGame and kept
// across scene loads. So far it carries its tuning and its animator; movement, health and the rest come
// with the player's own parts.
class Player : public engine::Behaviour {
public:
    skarrow::PlayerConfig playerConfig;
    engine::Ref<PlayerAnimator> playerAnimator;

    void Awake() override;
};

} // namespace shell::Fennick_reskin
