#pragma once
#include "shell/game_event/PlayerExitEvent.h"
#include "shell/game_event/PlayerHideEvent.h"

#include "framework/ui/BaseUI.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace chase {
namespace Talvenor {
class FirstPersonController;
}

// The chase round's HUD (UIManager.chaseModePanel): the survival timer, the action buttons and the blood
// overlays. The seconds it counts go to the results.
class ChaseModePanel : public framework::BaseUI {
public:
    float timeCount = 0; // survival seconds of the round
    engine::Ref<engine::Text> timeCountText;
    engine::Ref<engine::GameObject> buttonHolder;
    engine::Ref<engine::GameObject> LightBlood, HeavyBlood;
    engine::Ref<engine::GameObject> SpeedButton, BoxButton, BoxExitButton;
    engine::Ref<engine::Text> boxBoosterCountText;
    engine::Ref<engine::GameObject> hideBtn, ExitHideBtn, PushBtn;
    bool _isTimerRunning = false;
    engine::Ref<Talvenor::FirstPersonController> _playerController;
    bool _isGameStarted = false;
    bool _isPlayerHiding = false;

    void SetInfo();
    void InitializeTimer();
    void StartGame() { _isGameStarted = true; }
    void StopTimeCount();
    void ResumeTimeCount();
    void ActivateSpeedButton();
    void ActivateBoxButton(int count);
    void UpdateBoxBoosterUI();
    void ShowLightBlood();
    void ShowHeavyBlood();
    void OnSpeedButtonPressed();
    void OnBoxButtonPressed();
    void OnExitHideButtonPressed();
    void OnSetting();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void OnPlayerHide(shell::PlayerHideEvent&) { StopTimeCount(); }
    void OnPlayerExitHide(shell::PlayerExitEvent&) { ResumeTimeCount(); }
    void ShowTime();
    Talvenor::FirstPersonController* Player();
    engine::IEnumerator HideLater(engine::Ref<engine::GameObject> overlay, bool thenShake);
};

// The first chase round's intro popup (UIManager.chaseModeTimeCount); closing it starts the HUD.
class ChaseModeTimeCount : public framework::BaseUI {
public:
    void SetInfo();
    void StartGameDirectly();
    void HideInfo();
};

} // namespace chase
