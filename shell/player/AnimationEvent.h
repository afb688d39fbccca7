#pragma once
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace shell::Fennick_reskin {

class Player;

// Sits beside each animator that fires clip events (the player's bodies, the seeker bots) and forwards
// them: weapon swings, the haven's basketball throw, the hide-and-seek hammer of the player and of the
// seeker bots.
class AnimationEvent : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    engine::Ref<engine::Behaviour> _playerWeapon;   // the player's weapons part, when the body has one
    engine::Ref<engine::GameObject> botSeekerState; // the seeker bot this relay belongs to
    engine::Ref<Player> playerChangeModel;          // the player whose disguise part holds the hammer
    engine::Ref<Player> player;                     // the player this body dresses, for the ball throw

    void Awake() override;

    void StartAttack();
    void EndAttack();
    void StartShootBasketball();
    void FinishShootBasketball();
};

} // namespace shell::Fennick_reskin
