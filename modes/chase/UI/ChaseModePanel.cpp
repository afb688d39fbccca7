#include "modes/chase/UI/ChaseModePanel.h"

#include "modes/chase/MapTungTungController.h"
#include "modes/chase/player/FirstPersonController.h"

#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/BarPanel.h"
#include "shell/ui/SettingPanel.h"

#include "framework/core/EventManager.h"
#include "framework/core/WaitUtils.h"

#include "engine/core/Time.h"

#include <cmath>
#include <string>

namespace chase {
namespace {
void SetOn(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
} // namespace

Talvenor::FirstPersonController* ChaseModePanel::Player() {
    if (!_playerController)
        if (const auto controller = shell::GameController::Instance();
            controller && controller->chaseModePlayer)
            _playerController = controller->chaseModePlayer->GetComponent<Talvenor::FirstPersonController>();
    return _playerController.get();
}

void ChaseModePanel::OnEnable() {
    framework::EventManager::Instance().AddListener(this, &ChaseModePanel::OnPlayerHide);
    framework::EventManager::Instance().AddListener(this, &ChaseModePanel::OnPlayerExitHide);
}

void ChaseModePanel::OnDisable() {
    framework::EventManager::Instance().RemoveListener(this, &ChaseModePanel::OnPlayerHide);
    framework::EventManager::Instance().RemoveListener(this, &ChaseModePanel::OnPlayerExitHide);
}

void ChaseModePanel::Start() {
    Player();
}

void ChaseModePanel::SetInfo() {
    Show();
    timeCount = 0;
    _isTimerRunning = true;
    ShowTime();
    for (const auto* b : {&SpeedButton, &ExitHideBtn, &BoxButton, &BoxExitButton, &hideBtn, &PushBtn})
        SetOn(*b, false);
    SetOn(buttonHolder, true);
    if (boxBoosterCountText) boxBoosterCountText->SetText("0");
    _isGameStarted = false;
}

void ChaseModePanel::InitializeTimer() {
    timeCount = 0;
    _isTimerRunning = true;
    ShowTime();
}

void ChaseModePanel::StopTimeCount() {
    _isTimerRunning = false;
    _isPlayerHiding = true;
    SetOn(ExitHideBtn, true);
    SetOn(buttonHolder, false);
}

void ChaseModePanel::ResumeTimeCount() {
    _isTimerRunning = true;
    _isPlayerHiding = false;
    SetOn(ExitHideBtn, false);
    SetOn(buttonHolder, true);
}

// The count runs on scaled time while the HUD is started and the player is not hidden.
void ChaseModePanel::Update() {
    if (!_isGameStarted) return;
    Talvenor::FirstPersonController* player = Player();
    if (player && player->IsHiding()) {
        if (_isTimerRunning) StopTimeCount();
        return;
    }
    if (!_isTimerRunning) ResumeTimeCount();
    timeCount += engine::Time::deltaTime();
    ShowTime();
}

void ChaseModePanel::ShowTime() {
    if (timeCountText) timeCountText->SetText(std::to_string(static_cast<int>(std::floor(timeCount))));
}

void ChaseModePanel::ActivateSpeedButton() {
    SetOn(SpeedButton, true);
}

void ChaseModePanel::ActivateBoxButton(int count) {
    SetOn(BoxButton, count > 0);
    if (boxBoosterCountText) boxBoosterCountText->SetText(std::to_string(count));
}

void ChaseModePanel::UpdateBoxBoosterUI() {
    if (Talvenor::FirstPersonController* player = Player()) ActivateBoxButton(player->GetBoxBoosterCount());
}

// Of two calls within the second, the first expiry hides the overlay.
void ChaseModePanel::ShowLightBlood() {
    if (!LightBlood) return;
    LightBlood->SetActive(true);
    StartCoroutine(HideLater(LightBlood, false));
}

void ChaseModePanel::ShowHeavyBlood() {
    if (!HeavyBlood) return;
    HeavyBlood->SetActive(true);
    StartCoroutine(HideLater(HeavyBlood, true));
}

engine::IEnumerator ChaseModePanel::HideLater(engine::Ref<engine::GameObject> overlay, bool thenShake) {
    co_await framework::WaitUtils::Wait1Sec;
    if (overlay) overlay->SetActive(false);
    if (thenShake)
        if (Talvenor::FirstPersonController* player = Player()) player->StartDeathCameraShake();
}

void ChaseModePanel::OnSpeedButtonPressed() {
    if (Talvenor::FirstPersonController* player = Player()) player->ActivateSpeedBoost();
    SetOn(SpeedButton, false);
}

void ChaseModePanel::OnBoxButtonPressed() {
    Talvenor::FirstPersonController* player = Player();
    if (!player || !player->HasBoxBooster()) return;
    player->ActivateCartonBox();
    SetOn(BoxExitButton, true);
    SetOn(buttonHolder, false);
    UpdateBoxBoosterUI();
}

void ChaseModePanel::OnExitHideButtonPressed() {
    Talvenor::FirstPersonController* player = Player();
    if (!player || !player->IsHiding()) return;
    player->ExitHide();
    SetOn(BoxExitButton, false);
    SetOn(buttonHolder, true);
    framework::EventManager::Instance().Raise(shell::PlayerExitEvent{});
    UpdateBoxBoosterUI();
}

void ChaseModePanel::OnSetting() {
    if (const auto ui = shell::UIManager::Instance(); ui && ui->SettingPanel) ui->SettingPanel->SetInfo();
}

// --- the intro popup

void ChaseModeTimeCount::SetInfo() {
    const auto manager = shell::GameManager::Instance();
    if (!manager) return;
    shell::TungTungChaseProfile& profile = manager->PlayerProfile->TungTungChaseProfile;
    if (profile.HasSeenChaseModePopup) {
        StartGameDirectly();
        return;
    }
    Show();
    profile.MarkChaseModePopupSeen();
}

void ChaseModeTimeCount::StartGameDirectly() {
    const auto ui = shell::UIManager::Instance();
    if (ui && ui->BarPanel) ui->BarPanel->Hide();
    if (auto* hud = ui ? dynamic_cast<ChaseModePanel*>(ui->chaseModePanel.get()) : nullptr) {
        hud->SetInfo();
        hud->_isGameStarted = true;
    }
    if (const auto map = MapTungTungController::Instance()) map->StartGame();
}

void ChaseModeTimeCount::HideInfo() {
    StartGameDirectly();
    Hide();
}

} // namespace chase
