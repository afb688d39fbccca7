/*
 * Pauses and resumes a mode around the settings panel, and takes the player from a running mode
 * back to the hub. SetInfo and Close are the two ends of a pause. OnHome first calls LeaveMode,
 * which picks the teardown from GameController's GameType and asks for the mode's scene to be
 * unloaded, then ReturnToHub, which resets what the modes share: the player, the camera rig and
 * the panels. The file-local helpers look their managers up on each call and skip what is missing,
 * so a partly built hub can still be returned to.
 */
#include "shell/ui/SettingPanel.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/datas/BuildConstants.h"
#include "shell/game_event/BikeDieEvent.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/ModeLinks.h"
#include "shell/manager/UIManager.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerAnimator.h"
#include "shell/player/PlayerBooster.h"
#include "shell/player/PlayerHealth.h"
#include "shell/player/PlayerMove.h"
#include "shell/ui/BarPanel.h"
#include "shell/ui/HomePanel.h"
#include "shell/ui/InGameBase.h"
#include "shell/ui/LeaderBoardPanel.h"
#include "shell/ui/LoadingInGame.h"
#include "shell/ui/LosePanel.h"
#include "shell/ui/FloatingJoystick.h"
#include "shell/ui/WinPanel.h"

#include "framework/ads/AdManager.h"
#include "framework/core/EventManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>

namespace shell {
namespace {

constexpr int kHideAndSeekLayer = 6; // the shared animator's hide-and-seek layer

void ClickSound() {
    if (const auto audio = AudioManager::Instance()) audio->PlaySfx(SoundName::SfxClickButton, false);
}

void HideMrec() {
    if (const auto ads = framework::AdManager::Instance()) ads->Hide(framework::AdsType::MREC);
}

// Takes a reference that may be empty, so leaving a mode does not depend on every panel being
// present.
template <class Panel> void HidePanel(const engine::Ref<Panel>& panel) {
    if (panel) panel->Hide();
}

template <class Panel> void ShowPanel(const engine::Ref<Panel>& panel) {
    if (panel) panel->Show();
}

void SetObjectActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// Null without a UIManager or its overlay. The two unload helpers below then do nothing, and the
// scene stays loaded.
LoadingInGame* Loader() {
    const auto ui = UIManager::Instance();
    return ui ? ui->LoadingInGame.get() : nullptr;
}

// Only starts the unload. The steps after a call must not assume that the scene is already gone.
void UnloadByIndex(int sceneIndex) {
    if (LoadingInGame* loader = Loader()) loader->UnloadScene(sceneIndex);
}

void UnloadByName(const std::string& sceneName) {
    if (LoadingInGame* loader = Loader()) loader->UnloadScene(sceneName);
}

// --- the shared player and the camera rig

Fennick_reskin::Player* SharedPlayer() {
    const auto c = GameController::Instance();
    return c ? c->player.get() : nullptr;
}

void SharedPlayerActive() {
    if (Fennick_reskin::Player* player = SharedPlayer()) player->gameObject()->SetActive(true);
}

void JoystickActive() {
    if (const auto ui = UIManager::Instance(); ui && ui->floatingJoystick)
        ui->floatingJoystick->gameObject()->SetActive(true);
}

void CameraOnPlayer() {
    Fennick_reskin::Player* player = SharedPlayer();
    if (const auto rig = FollowPlayer::Instance(); rig && player) rig->SetTarget(player->pointLookAt.get());
}

void ResetCamType() {
    if (const auto rig = FollowPlayer::Instance()) rig->ResetCamType();
}

// Each part is tested on its own, so a player without a health or booster component still gets the
// rest of the reset, and the rig is reset even without a player.
void ResetPlayerAndRig() {
    Fennick_reskin::Player* player = SharedPlayer();
    if (player && player->playerHealth) {
        player->playerHealth->ShowHealthBar(false);
        player->playerHealth->ShowYouTxt(false);
    }
    if (player && player->playerBooster) player->playerBooster->RemoveAllBooster();
    if (const auto rig = FollowPlayer::Instance()) {
        rig->ResetP1();
        rig->SetInfo();
    }
    if (player && player->playerMove) player->playerMove->useJoystick = true;
}

// The shared animator without its hide-and-seek layer.
void HideAndSeekLayerOff() {
    Fennick_reskin::Player* player = SharedPlayer();
    // At weight 0 the layer no longer adds to the pose, so the shared animator shows its other
    // layers alone.
    if (player && player->playerAnimator && player->playerAnimator->animator)
        player->playerAnimator->animator->SetLayerWeight(kHideAndSeekLayer, 0);
}

// --- leaving each mode

void LeaveHaven(UIManager& ui, int indexScene) {
    RezuvHavenLink& haven = ModeLinks::RezuvHaven();
    // The player gets out before ReturnAllCarsToPool below, so that no car goes back to the pool
    // while still being driven.
    haven.OutCar();
    ShowPanel(ui.BarPanel);
    HidePanel(ui.BarRezuvHavenPanel);
    ResetCamType();
    haven.ReturnAllCarsToPool();
    haven.ShowMoveAndSelect();
    haven.UnSelect();
    haven.IGRezuvHavenPanelClose();
    haven.PlayerWingSetInfo();
    haven.ExitMode();
    UnloadByIndex(indexScene);
    // The banner's position belongs to the ad manager and outlasts the scene, so it has to be set
    // again for the hub.
    if (const auto ads = framework::AdManager::Instance())
        ads->UpdatePositionBanner(engine::AdViewPosition::BottomCenter);
}

void LeaveHideAndSeek(UIManager& ui) {
    HideAndSeekLink& has = ModeLinks::HideAndSeek();
    has.UnActiveModel();
    // The player's own model comes back and the morph goes, since the same player object is used
    // after this mode.
    has.SetModelPlayerActive(true);
    has.SetModelMorphActive(false);
    HideAndSeekLayerOff();
    has.HidderMoveUiHideInfo();
    has.SeekerMoveUiHideInfo();
    has.ReturnAllToPool();
    has.SetHideAndSeekState(HideAndSeekState::SelectType);
    has.UpdateText();
    // Close reads this type to choose which HUD to bring back, so it is cleared along with the
    // round.
    has.SetPlayerType(HASPlayerType::none);
    // This mode's scene has a fixed build index, so the controller's indexScene is not needed
    // here.
    UnloadByIndex(BuildConstants::Scenes::HideAndSeek);
    has.UnActiveHammer();
    has.ActiveFalseMap();
    SharedPlayerActive();
    HidePanel(ui.LosePanel);
}

void LeaveBikeCourse(UIManager& ui, int indexScene) {
    ModeLinks::BikeMaster().CancelUmbrellaFlight();
    // Raised before the unload is requested, while objects of the course can still react to it.
    framework::EventManager::Instance().Raise(BikeDieEvent());
    UnloadByIndex(indexScene);
    JoystickActive();
    HidePanel(ui.bikeMasterPanel);
    CameraOnPlayer();
}

// The chase's player, camera and listener give way to the shared ones; what the hub lacks is skipped.
void LeaveChase(UIManager& ui, GameController& controller, const PlayerProfile* profile) {
    ModeLinks::Chase().ClearMapEntities();
    // The map's name is rebuilt from the saved level: level 4 gives the prefix followed by 4, and
    // 1 is used without a profile. The saved level must therefore still be that of the loaded map.
    UnloadByName(std::string(BuildConstants::Scenes::kChaseMapPrefix) +
                 std::to_string(profile ? profile->TungTungChaseProfile.Level : 1));
    JoystickActive();
    SharedPlayerActive();
    // The shared camera goes on before the chase camera goes off, so the switch has no moment with
    // both off. The listeners below change over in the same order.
    SetObjectActive(controller.cam.get(), true);
    if (controller.chaseModePlayer) controller.chaseModePlayer->gameObject()->SetActive(false);
    SetObjectActive(controller.camChaseMode.get(), false);
    if (controller.audioListener) controller.audioListener->SetEnabled(true);
    if (controller.audioListenerChaseMode) controller.audioListenerChaseMode->SetEnabled(false);
    ShowPanel(ui.BarPanel);
    ModeLinks::Chase().HideChaseModePanel();
    CameraOnPlayer();
}

} // namespace

// The match is held by four separate calls: countdown, tweens, bots and state. Close reverses them
// in the same order, so a new thing paused here needs its counterpart there.
void SettingPanel::SetInfo() {
    ClickSound();
    Show();
    if (const auto c = GameController::Instance(); c && c->GameType == GameType::ToiletWar) {
        ToiletWarLink& war = ModeLinks::ToiletWar();
        war.StopCountDown();
        war.PauseTween();
        war.StopAllBotAndBoss();
        war.SetToiletWarState(ToiletWarState::None);
    }
    if (const auto ads = framework::AdManager::Instance())
        ads->Show(framework::AdsType::MREC, {}, kPlacement);
}

void SettingPanel::Close() {
    ClickSound();
    const auto c = GameController::Instance();
    // The mode is read when the panel closes. Without a controller it counts as None, and the
    // panel just hides.
    switch (c ? c->GameType : GameType::None) {
    case GameType::HideAndSeek:
        // Whatever is not a hidder gets the seeker's HUD, the type none included.
        if (ModeLinks::HideAndSeek().GetPlayerType() == HASPlayerType::hidder)
            ModeLinks::HideAndSeek().HidderMoveUiSetInfo();
        else
            ModeLinks::HideAndSeek().SeekerMoveUiSetInfo();
        break;
    case GameType::ToiletWar: {
        // Playing whatever the state was when the panel opened (the match intro included).
        ToiletWarLink& war = ModeLinks::ToiletWar();
        war.ReCountDown();
        war.ResumeTween();
        war.StartAllBotAndBoss();
        war.SetToiletWarState(ToiletWarState::Playing);
        break;
    }
    case GameType::LavaMode:
        ModeLinks::Lava().Resume();
        break;
    default:
        break;
    }
    Hide();
    HideMrec();
}

void SettingPanel::OnHome() {
    const auto c = GameController::Instance();
    engine::Debug::Log("Index:{0}  Scene:{1}", c ? c->indexScene : 0, c ? c->sceneString : std::string());
    // The mode is left first, while the controller's scene index and name are at hand. ReturnToHub
    // follows even when LeaveMode gives up on a missing manager, so this panel still closes.
    LeaveMode();
    ReturnToHub();
}

void SettingPanel::LeaveMode() {
    const auto ui = UIManager::Instance();
    const auto c = GameController::Instance();
    if (!ui || !c) {
        engine::Debug::LogError("UIManager or GameController is missing: no mode is left");
        return;
    }
    const auto manager = GameManager::Instance();
    // Borrowed from the manager for this call only; it may be null, and the level then falls back
    // to 1.
    const PlayerProfile* profile = manager ? manager->PlayerProfile.get() : nullptr;
    switch (c->GameType) {
    case GameType::Skarrow:
        HidePanel(ui->SkarrowPanel);
        UnloadByIndex(c->indexScene);
        break;
    case GameType::LavaMode:
        // The round is stopped and its enemies destroyed before the map is unloaded, so nothing of
        // the mode is still running when its scene goes.
        ModeLinks::Lava().LavaStop();
        ModeLinks::Lava().DestroyAllEnemy();
        ModeLinks::Lava().HidePanel();
        // Like the chase map, this name relies on the saved level being the one that was loaded:
        // level 2 gives the prefix followed by 2.
        UnloadByName(std::string(BuildConstants::Scenes::kLavaMapPrefix) +
                     std::to_string(profile ? profile->LavaModeProfile.Level : 1));
        HidePanel(ui->LosePanel);
        break;
    case GameType::WuzzleRezuv:
        // The player is released while the scene is still loaded, since the player has to outlive
        // it.
        ModeLinks::Prison().ReleasePlayer();
        UnloadByIndex(c->indexScene);
        ModeLinks::Prison().ButtonControllerClose();
        break;
    case GameType::RezuvHaven:
        LeaveHaven(*ui, c->indexScene);
        break;
    case GameType::ToiletWar:
        ModeLinks::ToiletWar().DestroyAllBot();
        UnloadByIndex(c->indexScene);
        HidePanel(ui->LosePanel);
        break;
    case GameType::ColorRun:
        // This mode unloads by the name kept in the controller, so sceneString must still hold the
        // scene that was loaded.
        UnloadByName(c->sceneString);
        ModeLinks::ColorRun().HideColorBlockRunPanel();
        HidePanel(ui->LosePanel);
        break;
    case GameType::HideAndSeek:
        LeaveHideAndSeek(*ui);
        break;
    case GameType::BikeMaster:
        LeaveBikeCourse(*ui, c->indexScene);
        break;
    case GameType::RozaRoviZiZav:
        LeaveChase(*ui, *c, profile);
        break;
    // No mode has anything to tear down here; OnHome still goes on to the shared reset.
    case GameType::None:
        break;
    }
}

void SettingPanel::ReturnToHub() {
    const auto ui = UIManager::Instance();
    ResetPlayerAndRig();
    if (ui && ui->HomePanel) ui->HomePanel->SetInfo();
    if (ui) {
        // The end panels are hidden here because OnHome can be called from one of them, as
        // LosePanel does, and they do not hide themselves.
        HidePanel(ui->WinPanel);
        if (ui->LeaderBoardPanel) ui->LeaderBoardPanel->Hide();
    }
    SharedPlayerActive();
    if (const auto rig = FollowPlayer::Instance()) rig->ResetCam();
    if (ui) HidePanel(ui->LosePanel);
    // Comes after ResetPlayerAndRig and ResetCam, which both work on the rig, so that the player
    // is the target it ends up with.
    CameraOnPlayer();
    Hide();
    HideMrec();
}

} // namespace shell
