/*
 * Turns deadly touches into one orderly death of the bike, and gives the course small switches for
 * the camera target, the box collider and the on-screen stick. Die is the hub: it drops the
 * boosters, counts the death against the current checkpoint, and for a loss adds sound and smoke
 * before raising BikeDieEvent. Managers are looked up on each call and skipped when absent.
 */
#include "modes/BikeMaster/bike/PlayerBike.h"

#include "modes/BikeMaster/BikeMasterController.h"
#include "modes/BikeMaster/bike/PlayerBoosterBike.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/datas/BuildConstants.h"
#include "shell/game_event/BikeDieEvent.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/FloatingJoystick.h"

#include "framework/core/EventManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

#include <string>

namespace BikeMaster {

// The course's water slab carries this tag, so falling off the road ends here.
void PlayerBike::OnTriggerEnter(engine::Collider* other) {
    if (other && other->CompareTag(shell::BuildConstants::Tags::GroundDie))
        Die(shell::Fennick_reskin::PopupType::Lose);
}

void PlayerBike::SetInfo() {
    if (const auto rig = shell::FollowPlayer::Instance()) rig->SetTarget(LookAt ? LookAt.get() : transform());
}

void PlayerBike::SetColliderOn(bool on) {
    if (Collider) Collider->SetEnabled(on);
}

void PlayerBike::SetUseJoystick(bool value) {
    if (const auto ui = shell::UIManager::Instance(); ui && ui->floatingJoystick)
        ui->floatingJoystick->gameObject()->SetActive(value);
}

void PlayerBike::Die(shell::Fennick_reskin::PopupType popupType) {
    // Several deadly triggers can touch the bike in one crash; the flag makes it count once.
    if (isDying) return;
    isDying = true;
    if (playerBoosterBike) playerBoosterBike->RemoveAllBooster();
    ++deathsAtCurrentCheckpoint;
    framework::TrackingManager::TrackEvent("die", std::to_string(currentCheckpointID),
                                           std::string(shell::EnumName(shell::GameType::BikeMaster)));
    // Other popup types have by now lost their boosters and been counted, but get no sound, smoke
    // or event.
    if (popupType != shell::Fennick_reskin::PopupType::Lose) return;
    // Holds the sound back for two seconds after it last started.
    if (!isPlayingDeathSound) {
        isPlayingDeathSound = true;
        if (const auto audio = shell::AudioManager::Instance()) audio->PlaySfx(shell::SoundName::SfxDie);
        // Bound to this bike: it goes with it, so nothing writes to a destroyed bike.
        engine::Tweens::DelayedCall(kDeathSoundSeconds, [this] {
            isPlayingDeathSound = false;
        }).SetLink(this);
    }
    const auto controller = BikeMasterController::Instance();
    if (const auto gm = shell::GameManager::Instance())
        if (engine::GameObject* smoke = gm->Pool.InstantiateFxSMoke()) {
            smoke->transform()->SetPosition(transform()->position());
            // The smoke comes from a pool, so the controller is handed the job of giving it back.
            if (controller) controller->ReturnSmokeLater(smoke);
        }
    shell::BikeDieEvent e;
    framework::EventManager::Instance().Raise(e);
}

} // namespace BikeMaster
