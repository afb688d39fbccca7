/*
 * Runs the bike course around one spawn routine: the scene's start and each bike death both lead
 * to StartSpawn, so the first bike and a replacement are made the same way. SpawnPlayer waits,
 * makes the bike, places it at the checkpoint, points the camera, then waits again before it gives
 * back the controls and raises the replay event. The references to the bike, its PlayerBike and
 * its BicycleController are filled together there and cleared together in DestroyPlayer, so other
 * code must expect them to be null between a death and the next bike.
 */
#include "modes/BikeMaster/BikeMasterController.h"

#include "modes/BikeMaster/bike/BicycleController.h"
#include "modes/BikeMaster/bike/PlayerBike.h"
#include "modes/BikeMaster/bike/PlayerBoosterBike.h"
#include "modes/BikeMaster/checkpoints/CheckPointControllerBike.h"
#include "modes/BikeMaster/ui/BikeMasterPanel.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/datas/BuildConstants.h"
#include "shell/game_event/BikeDieEvent.h"
#include "shell/game_event/ReplayEvent.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/player/Player.h"
#include "shell/ui/AdsBreakPanel.h"
#include "shell/ui/BarPanel.h"
#include "shell/ui/FloatingJoystick.h"
#include "shell/ui/InGameBase.h"

#include "engine/ui/PointerEventData.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"

namespace BikeMaster {

PlayerBike* BikeMasterController::playerBike() const {
    return playerBike_.get();
}

void BikeMasterController::OnEnable() {
    // The listener is removed only in OnDestroy, so it stays through a disable; without this test
    // a second enable would register it twice.
    if (listening_) return;
    framework::EventManager::Instance().AddListener(this, &BikeMasterController::OnPlayerDied);
    listening_ = true;
}

void BikeMasterController::OnDestroy() {
    framework::EventManager::Instance().RemoveListener(this, &BikeMasterController::OnPlayerDied);
    listening_ = false;
}

void BikeMasterController::Start() {
    if (const auto rig = shell::FollowPlayer::Instance()) rig->SetInfo();
    const auto controller = shell::GameController::Instance();
    if (controller) {
        if (controller->player) controller->player->gameObject()->SetActive(false);
        controller->indexScene = shell::BuildConstants::Scenes::BikeMaster;
    }
    if (const auto ui = shell::UIManager::Instance()) {
        if (ui->BarPanel) ui->BarPanel->Show();
        if (ui->bikeMasterPanel) ui->bikeMasterPanel->Show();
    }
    StartSpawn();
}

void BikeMasterController::StartSpawn() {
    spawn_ = StartCoroutine(SpawnPlayer());
}

engine::IEnumerator BikeMasterController::SpawnPlayer() {
    co_await engine::WaitForSeconds(kSpawnDelay);
    // The bike belongs to scene 20: the hub stays the active scene under additive loads, and an unload
    // must take the bike with it.
    const engine::Scene active = engine::SceneManager::GetActiveScene();
    engine::SceneManager::SetActiveScene(gameObject()->scene());
    engine::GameObject* go = engine::Instantiate(bikePrefab);
    // Put back before the null check and before the next wait, so a failed spawn cannot leave the
    // wrong scene active.
    engine::SceneManager::SetActiveScene(active);
    if (!go) co_return;
    bike_ = go;
    bicycleController = go->GetComponent<TrundleScripts::BicycleController>();
    playerBike_ = go->GetComponent<PlayerBike>();
    // The references above are filled first, so that bike() and playerBike() already give the new
    // bike while it is being placed.
    if (checkPointControllerBike) checkPointControllerBike->SetPositionPlayer();
    const auto ui = shell::UIManager::Instance();
    if (bicycleController && ui) bicycleController->joystick = ui->floatingJoystick.get();
    if (playerBike_) playerBike_->SetInfo();
    // The new bike faces down the course: so does the camera, and the stick's forward with it.
    if (const auto rig = shell::FollowPlayer::Instance()) rig->SetInfo();
    // Gravity is global and outlives a bike, so each new one starts by setting it back to
    // kGravity.
    if (bicycleController) bicycleController->ResetCharacter();
    if (playerBike_ && playerBike_->playerBoosterBike) playerBike_->playerBoosterBike->RemoveAllBooster();
    co_await engine::WaitForSeconds(kControlsDelay);
    ShowControls(true);
    const auto gm = shell::GameManager::Instance();
    if (gm && gm->PlayerProfile) {
        if (const auto controller = shell::GameController::Instance(); controller && controller->player)
            controller->player->SetInfo();
        const int saved = gm->PlayerProfile->BikeMasterProfile.checkPoint;
        shell::Fennick_reskin::ReplayEvent replay(saved);
        framework::EventManager::Instance().Raise(replay);
        engine::Debug::Log("Replay event raised with checkpoint ID: {0}", saved);
    }
    // Tested again because a death during the wait above clears the reference.
    if (playerBike_) {
        playerBike_->SetInfo();
        const int saved = CheckPointControllerBike::Saved();
        playerBike_->SetColliderOn(saved == 11 || saved == 17);
    }
}

// The stick and the jump button are tested apart, so one that is absent does not keep the other
// from switching.
void BikeMasterController::ShowControls(bool show) {
    if (const auto ui = shell::UIManager::Instance(); ui && ui->floatingJoystick)
        ui->floatingJoystick->gameObject()->SetActive(show);
    if (BikeMasterPanel* hud = BikeMasterPanel::Current(); hud && hud->JumpBtn) hud->JumpBtn->SetActive(show);
}

void BikeMasterController::DestroyPlayer() {
    if (bike_) Destroy(bike_.get());
    // Cleared at once rather than at the next spawn: during the gap the shell link's
    // CancelUmbrellaFlight then finds no bicycle and only logs.
    bike_ = nullptr;
    playerBike_ = nullptr;
    bicycleController = nullptr;
    ShowControls(false);
    engine::Debug::Log("Player destroyed, spawning new player...");
    StartSpawn();
}

void BikeMasterController::OnPlayerDied(shell::BikeDieEvent&) {
    DestroyPlayer();
    if (const auto ui = shell::UIManager::Instance(); ui && ui->floatingJoystick) {
        // The finger may still be down when the bike dies, so the stick is sent a release of its
        // own.
        engine::PointerEventData up;
        ui->floatingJoystick->OnPointerUp(up);
    }
}

void BikeMasterController::ShowBreakAds(int amount) {
    if (!isCanShowAds) return;
    if (const auto ui = shell::UIManager::Instance(); ui && ui->AdsBreakPanel)
        ui->AdsBreakPanel->SetInfo(amount);
    // Nothing in this class raises the flag again, so a second call returns at the top.
    isCanShowAds = false;
}

void BikeMasterController::ExitBikeMasterMode() {
    if (const auto ui = shell::UIManager::Instance(); ui && ui->floatingJoystick) {
        // Leaving during a respawn would find the stick hidden by ShowControls(false), so it is
        // switched on again before its release is sent. Dropping the bike's reference afterwards
        // makes its Stick() read as centred.
        ui->floatingJoystick->gameObject()->SetActive(true);
        engine::PointerEventData up;
        ui->floatingJoystick->OnPointerUp(up);
    }
    if (bicycleController) bicycleController->joystick = nullptr;
}

void BikeMasterController::ReturnSmokeLater(engine::GameObject* smoke) {
    if (!smoke) return;
    // The effect may be destroyed before the delay ends, so the callback holds a Ref and tests it
    // again. SetLink ties the delayed call to this controller's own life.
    engine::Ref<engine::GameObject> fx(smoke);
    engine::Tweens::DelayedCall(PlayerBike::kSmokeSeconds, [fx] {
        if (!fx) return;
        if (const auto gm = shell::GameManager::Instance()) gm->Pool.DestroyFxSmoke(fx.get());
        engine::Debug::Log("VFX destroyed");
    }).SetLink(this);
}

void BikeMasterController::LoadGame() {
    StartGame();
    GameBase::LoadGame();
    // The count lives on the bike, so there is nothing to reset while none is out.
    if (playerBike_) playerBike_->deathsAtCurrentCheckpoint = 0;
}

} // namespace BikeMaster
