#pragma once
#include "shell/player/WeaponType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace shell::Fennick_reskin {

// A weapon pick-up of the prison course (tag "Weapon"): what it gives, what else goes with it.
class Weapon : public engine::Behaviour {
public:
    shell::WeaponType WeaponType = shell::WeaponType::None;
    engine::Ref<engine::GameObject> other; // hidden with the pick-up
    bool isReward = false;                 // given by a reward, not by touch
};

} // namespace shell::Fennick_reskin
