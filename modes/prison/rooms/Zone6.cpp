/*
 * Ties the bus yard together: it arms the player, follows the bus ride through the signals of
 * Buss, and restores the yard when its checkpoint is replayed. The player is looked up once in
 * Start and the later steps reuse that reference, skipping their player work if it is null. During
 * the ride BusReadyOut turns the bus camera on, and BusIn turns it off and brings the player back.
 * TriggerBoss starts the fight and stays spent until its status is cleared.
 */
#include "modes/prison/rooms/Zone6.h"

#include "modes/prison/PrisonManagers.h"
#include "modes/prison/course/PrisonSave.h"
#include "modes/prison/rooms/Buss.h"
#include "modes/prison/ui/ButtonController.h"
#include "modes/prison/ui/HudWidgets.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/game_event/ReplayEvent.h"
#include "shell/manager/AudioManager.h"
#include "shell/player/Damageable.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerWeapons.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace prison {
namespace {

void PlayMusic(shell::MusicType music) {
    if (const auto audio = shell::AudioManager::Instance()) audio->PlayMusic(music, 1, true);
}

} // namespace

void TriggerBoss::Process(shell::Fennick_reskin::Player*) {
    if (status) return;
    // Status is set before the listeners run, so one that leads back here finds the trigger
    // already spent.
    status = true;
    action.Invoke();
    PlayMusic(shell::MusicType::Boss);
}

void CloseBossBars() {
    const auto ui = Fennick_reskin::UIManager::Instance();
    if (ui && ui->ButtonController && ui->ButtonController->UihpBoss) ui->ButtonController->UihpBoss->Close();
}

void Zone6::Start() {
    // The player has to be stored before GiveSpoon, which does nothing without him.
    player = SharedPlayer();
    // A course that starts at this checkpoint gets the spoon here; a replay gets it from OnReplay.
    if (SavedCheckPoint() == ID) GiveSpoon();
    if (Buss) {
        Buss->acBusIn.AddListener(this, [this] { BusIn(); });
        Buss->acBusReadyOut.AddListener(this, [this] { BusReadyOut(); });
    } else {
        engine::Debug::LogError("{0}: Zone6.Buss is not set; the bus ride has no ending", gameObject()->name);
    }
}

void Zone6::OnEnable() {
    framework::EventManager::Instance().AddListener(this, &Zone6::OnReplay);
}

void Zone6::OnDisable() {
    framework::EventManager::Instance().RemoveListener(this, &Zone6::OnReplay);
}

void Zone6::OnReplay(shell::Fennick_reskin::ReplayEvent& e) {
    if (e.check_point != ID) return;
    // Clearing status is what lets a TriggerBoss fire again, since its Process returns at once
    // while the flag is set.
    if (Sensor) Sensor->status = false;
    if (player && player->Damageable) player->Damageable->SetInfo();
    GiveSpoon();
    Fennick_reskin::Shown(robotReward, true);
    Fennick_reskin::Shown(bazookaReward, true);
    PlayMusic(shell::MusicType::Default);
    CloseBossBars();
    engine::Debug::Log("Reset checkpoint {0}", ID);
}

void Zone6::BusReadyOut() {
    Fennick_reskin::Shown(camFollowBus, true);
}

void Zone6::BusIn() {
    Fennick_reskin::Shown(camFollowBus, false);
    if (!player) return;
    // Boarding switched the player's object off. He is moved while still hidden, so he reappears
    // at the exit point; with no exit point set he reappears where he was.
    if (pointOutBus) player->transform()->SetPosition(pointOutBus->position());
    player->gameObject()->SetActive(true);
    CameraOnPlayer();
}

void Zone6::OnBossDie() {
    PlayMusic(shell::MusicType::Default);
    GiveSpoon();
    Fennick_reskin::Shown(DoorActionBot, false);
    Fennick_reskin::Shown(arrow, true);
    Fennick_reskin::Shown(robotReward, false);
    CloseBossBars();
    // The camera returns to the player only after the delay. The callback holds a pointer to this
    // zone, so the call is linked to it.
    engine::Tweens::DelayedCall(kCameraBackAfter, [this] { CameraOnPlayer(); }).SetLink(this);
}

void Zone6::GiveSpoon() {
    if (player && player->playerWeapons) player->playerWeapons->ChangeWeapon(shell::WeaponType::Spoon);
}

void Zone6::CameraOnPlayer() {
    const auto rig = shell::FollowPlayer::Instance();
    // The camera aims at the player's look-at point and not at his root transform.
    if (rig && player) rig->SetTarget(player->pointLookAt.get());
}

} // namespace prison
