#pragma once
#include "shell/player/PlayerStates.h"

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace engine {
class BoxCollider;
class Rigidbody;
class Transform;
} // namespace engine

namespace BikeMaster {

class PlayerBoosterBike;

// The bike's rider as the course sees it: the camera target, the body, the box collider of the walled
// chutes and the death, which hands the bike back to the controller.
class PlayerBike : public engine::Behaviour {
public:
    // --- authored
    engine::Ref<engine::Transform> LookAt;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::BoxCollider> Collider;
    engine::Ref<PlayerBoosterBike> playerBoosterBike;

    bool isPlayingDeathSound = false;
    bool isDying = false;
    int currentCheckpointID = 0;
    int deathsAtCurrentCheckpoint = 0;

    static constexpr float kDeathSoundSeconds = 2;
    static constexpr float kSmokeSeconds = 2;

    void OnTriggerEnter(engine::Collider* other) override;

    void SetInfo();
    void Die(shell::Fennick_reskin::PopupType popupType);
    void SetUseJoystick(bool value);
    // The box collider rides the walled chutes only.
    void SetColliderOn(bool on);
};

} // namespace BikeMaster
