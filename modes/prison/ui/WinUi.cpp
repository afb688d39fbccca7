/*
 * Shows the run's time at the finish and restarts the course when the button is pressed. SetInfo
 * opens the popup and stops time, Close starts time again and schedules Restart, and Restart swaps
 * the scene and clears the save. The scene-loaded callback registered in Start then places the
 * player once the course is in. isTrigger keeps a second finish signal from opening the popup
 * twice.
 */
#include "modes/prison/ui/WinUi.h"

#include "modes/prison/course/CheckPointController.h"
#include "modes/prison/course/PrisonSave.h"
#include "modes/prison/course/TimeMap.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameController.h"
#include "shell/manager/UIManager.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerWeapons.h"
#include "shell/profiles/RezuvPrisonProfile.h"
#include "shell/ui/LoadingInGame.h"

#include "framework/ads/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace prison::Fennick_reskin {
namespace {

constexpr int kCourseScene = shell::BuildConstants::Scenes::RezuvPrison;

// Before scene 3 goes: the player shown, back under the game controller's object when something of the
// course holds him, so he never leaves with the scene.
void ReleasePlayer() {
    const auto controller = shell::GameController::Instance();
    if (!controller || !controller->player) return;
    engine::GameObject* player = controller->player->gameObject();
    player->SetActive(true);
    if (player->transform()->parent()) player->transform()->SetParent(controller->transform(), true);
}

// After the reset: the saved weapon (none) in hand, so no model or bazooka pose of the last run stays.
void ClearWeapon() {
    const auto controller = shell::GameController::Instance();
    if (controller && controller->player && controller->player->playerWeapons)
        controller->player->playerWeapons->SetWeapon();
}

} // namespace

void WinUi::Start() {
    if (PlayAgain) PlayAgain->onClick.AddListener(this, [this] { Close(); });
    if (!timeMap) timeMap = TimeMap::Registered();
    const engine::Ref<WinUi> self(this);
    // The scene manager holds this callback until OnDestroy removes it by its id, so it reaches
    // the popup through a Ref and not through a bare this.
    sceneLoadedId_ = engine::SceneManager::AddSceneLoaded([self](engine::Scene scene, engine::LoadSceneMode) {
        if (self) self->OnSceneLoaded(scene.buildIndex());
    });
}

void WinUi::OnDestroy() {
    if (sceneLoadedId_) engine::SceneManager::RemoveCallback(sceneLoadedId_);
    sceneLoadedId_ = 0;
}

void WinUi::SetInfo() {
    if (isTrigger) return;
    isTrigger = true;
    if (const auto ads = framework::AdManager::Instance()) {
        ads->Show(framework::AdsType::Interstitial, {}, kPlacement);
        ads->Show(framework::AdsType::MREC, {}, kPlacement);
    }
    // isTrigger is already set when this deferred call is queued, so a second SetInfo arriving
    // before it runs is turned away.
    engine::Tweens::DelayedCall(0, [this] {
        Show();
        // Looked up again because the Ref is empty if Start found no TimeMap or if the one it
        // found has since been destroyed.
        if (!timeMap) timeMap = TimeMap::Registered();
        if (timeMap) UpdateTimeRecord(timeMap->GetFormattedTime());
        engine::Time::SetTimeScale(0);
    }).SetLink(this);
}

void WinUi::Close() {
    Hide();
    engine::Time::SetTimeScale(1);
    isTrigger = false;
    engine::Tweens::DelayedCall(kRestartDelay, [this] { Restart(); }).SetLink(this);
    if (const auto ads = framework::AdManager::Instance()) ads->Hide(framework::AdsType::MREC);
}

void WinUi::Restart() {
    const auto ui = shell::UIManager::Instance();
    // With no LoadingInGame the save and the weapon are still reset, but the scene is neither
    // unloaded nor loaded.
    shell::LoadingInGame* loading = ui ? ui->LoadingInGame.get() : nullptr;
    // The order matters from here on: the player is taken out before the unload, and the save is
    // reset before the weapon is set and the course loads, so neither step works from the last
    // run's data.
    ReleasePlayer();
    if (loading) loading->UnloadScene(kCourseScene);
    if (shell::RezuvPrisonProfile* profile = PrisonProfile()) {
        ResetPrisonProfile(*profile);
        // Written after the reset so that the reset cannot overwrite it.
        profile->playTime = 2;
    }
    ClearWeapon();
    if (loading) loading->LoadScene(kCourseScene, {}, engine::LoadSceneMode::Additive);
}

void WinUi::UpdateTimeRecord(const std::string& time) {
    if (timeRecord) timeRecord->SetText(time);
}

void WinUi::OnSceneLoaded(int buildIndex) {
    // The callback hears every scene load, so other scenes are dropped here; a load of the course
    // counts whether or not this popup asked for it.
    if (buildIndex != kCourseScene) return;
    if (auto* points = engine::FindObjectOfType<CheckPointController>(false)) points->SetPositionPlayer();
}

} // namespace prison::Fennick_reskin
