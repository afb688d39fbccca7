#pragma once
#include "shell/game_event/PlayerExitEvent.h"
#include "shell/game_event/PlayerHideEvent.h"

#include "framework/ui/BaseUI.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <utility>
#include <vector>

namespace shell {
class TouchField;
}

namespace chase {
class MonsterController;
namespace Talvenor {
class FirstPersonController;
class UICanvasControllerInput;
} // namespace Talvenor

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
    engine::Ref<engine::Image> EnemyNearby; // the arrow template, hidden
    static constexpr float _enemyDetectionRange = 10;
    static constexpr float _indicatorOffset = 50; // from the screen edge, reference pixels
    std::vector<std::pair<engine::Ref<MonsterController>, engine::Ref<engine::Image>>> _activeIndicators;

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
    // One arrow per monster within range, on an ellipse inside the screen edge: ahead at the top.
    void UpdateEnemyIndicators();
    // Where the arrow of a monster at angle `a` (radians, 0 ahead, positive right) sits on a w x h screen,
    // and its rotation in degrees.
    static engine::Vector2 IndicatorPosition(float a, float w, float h);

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
    engine::Image* MakeIndicator();
};

// The HUD's right-half look zone: each frame the drag since the last one, in reference pixels x 20, goes
// to the chase player's look input (half the screen's width turns 90 degrees); a stop sends one zero.
class ChaseLookZone : public engine::Behaviour {
public:
    static constexpr float kLookScale = 20;
    engine::Ref<shell::TouchField> field;
    engine::Ref<Talvenor::UICanvasControllerInput> controls;
    void Update() override;

private:
    engine::Vector2 sent_{0, 0};
};

// The first chase round's intro popup (UIManager.chaseModeTimeCount); closing it starts the HUD.
class ChaseModeTimeCount : public framework::BaseUI {
public:
    void SetInfo();
    void StartGameDirectly();
    void HideInfo();
};

} // namespace chase
