/*
 * Drives the chase HUD and the way into a round. ChaseModeTimeCount shows its intro popup or goes
 * straight to StartGameDirectly, which resets the HUD, marks it started and then starts the map.
 * From then on ChaseModePanel::Update counts the time while the player is not hiding and keeps one
 * edge arrow per nearby monster. The button handlers pass presses to the player controller and
 * swap the button groups, and ChaseLookZone turns touch movement into look input.
 */
#include "modes/chase/UI/ChaseModePanel.h"

#include "modes/chase/MapTungTungController.h"
#include "modes/chase/monsters/MonsterController.h"
#include "modes/chase/player/FirstPersonController.h"
#include "modes/chase/player/TalvenorInputs.h"

#include "shell/Camera/TouchField.h"

#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/BarPanel.h"
#include "shell/ui/SettingPanel.h"

#include "framework/core/EventManager.h"
#include "framework/core/WaitUtils.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace chase {
namespace {
void SetOn(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
} // namespace

Talvenor::FirstPersonController* ChaseModePanel::Player() {
    // Searches only while the cached reference is empty, so callers may ask every frame, and a
    // player that appears after Start is still found. The result can be null.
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

// Mirrors OnEnable pair by pair; a listener added there needs its removal here, or it would be
// registered again at the next enable.
void ChaseModePanel::OnDisable() {
    framework::EventManager::Instance().RemoveListener(this, &ChaseModePanel::OnPlayerHide);
    framework::EventManager::Instance().RemoveListener(this, &ChaseModePanel::OnPlayerExitHide);
}

void ChaseModePanel::Start() {
    Player();
}

// Puts the HUD into its state before the round. It clears _isGameStarted, so the caller must set
// that flag after this call, or Update does nothing.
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

// Restarts only the count; buttons and the started flag stay as they are.
void ChaseModePanel::InitializeTimer() {
    timeCount = 0;
    _isTimerRunning = true;
    ShowTime();
}

// Update calls this once when hiding begins, as the cleared _isTimerRunning blocks further calls.
// The button swap is therefore not repeated each frame.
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
    // The time spent hiding is not added to the count, but the arrows below are updated in both
    // cases.
    if (player && player->IsHiding()) {
        if (_isTimerRunning) StopTimeCount();
    } else {
        if (!_isTimerRunning) ResumeTimeCount();
        timeCount += engine::Time::deltaTime();
        ShowTime();
    }
    UpdateEnemyIndicators();
}

engine::Vector2 ChaseModePanel::IndicatorPosition(float a, float w, float h) {
    // Places the arrow on an ellipse inset by the offset, with angle 0 at the top and growing
    // clockwise. For w 1000, h 600 and an offset of 50, angle 0 gives (500, 550) and 90 degrees
    // gives (950, 300). Both sizes must be at least twice the offset, because std::clamp needs its
    // lower bound not above the upper one.
    const float m = _indicatorOffset;
    return {std::clamp(w / 2 + std::sin(a) * (w / 2 - m), m, w - m),
            std::clamp(h / 2 + std::cos(a) * (h / 2 - m), m, h - m)};
}

// A copy of the template under its parent: same picture, colour and size.
engine::Image* ChaseModePanel::MakeIndicator() {
    // Uses EnemyNearby unchecked; UpdateEnemyIndicators returns early without it.
    engine::Image* arrow = engine::UIFactory::CreateImage("EnemyNearby", EnemyNearby->transform()->parent(),
                                                          {}, EnemyNearby->color());
    arrow->SetSprite(EnemyNearby->sprite());
    // Keeps the arrow from catching touches meant for the controls beneath it.
    arrow->raycastTarget = false;
    auto* from = EnemyNearby->gameObject()->GetComponent<engine::RectTransform>();
    auto* to = arrow->gameObject()->GetComponent<engine::RectTransform>();
    // Anchored at the parent's lower left corner, because IndicatorPosition measures from there.
    if (from && to) to->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, from->sizeDelta());
    arrow->gameObject()->SetActive(true);
    return arrow;
}

void ChaseModePanel::UpdateEnemyIndicators() {
    Talvenor::FirstPersonController* player = Player();
    const auto map = MapTungTungController::Instance();
    if (!player || player->_isDead || !EnemyNearby || !map) return;
    const engine::Vector3 at = player->transform()->position();
    const auto inRange = [&at](const MonsterController* m) {
        return m && m->gameObject()->activeInHierarchy() && !m->isDead && !m->isStunned &&
               engine::Distance(m->transform()->position(), at) <= _enemyDetectionRange;
    };
    // Runs backwards so that an erase does not shift entries still to be visited. Afterwards each
    // remaining pair has a monster in range and an arrow, which the placing loop relies on when it
    // uses both unchecked.
    for (std::size_t i = _activeIndicators.size(); i-- > 0;) {
        auto& [monster, arrow] = _activeIndicators[i];
        if (inRange(monster.get()) && arrow) continue;
        if (arrow) engine::Object::Destroy(arrow->gameObject());
        _activeIndicators.erase(_activeIndicators.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const engine::Ref<MonsterController>& m : map->activeMonsters) {
        if (!inRange(m.get())) continue;
        // Monsters that kept their arrow are skipped, so none gets a second one.
        const bool shown = std::any_of(_activeIndicators.begin(), _activeIndicators.end(),
                                       [&m](const auto& p) { return p.first.get() == m.get(); });
        if (!shown) _activeIndicators.emplace_back(m, MakeIndicator());
    }
    if (_activeIndicators.empty()) return;
    const engine::Camera* cam = engine::Camera::main();
    const auto* screen = gameObject()->GetComponent<engine::RectTransform>();
    const float w = screen ? screen->rect().width : static_cast<float>(engine::Screen::width());
    const float h = screen ? screen->rect().height : static_cast<float>(engine::Screen::height());
    for (auto& [monster, arrow] : _activeIndicators) {
        engine::Vector3 d = monster->transform()->position() - at;
        // A monster exactly at the player's position has no direction; skipping the division
        // leaves zero, and the angle becomes 0.
        if (glm::dot(d, d) > 0) d = glm::normalize(d);
        d.y = 0;
        if (cam) d = cam->transform()->InverseTransformDirection(d);
        // The angle is relative to the camera's view: straight ahead is 0, the top edge, and d =
        // (1, 0, 0) gives 90 degrees, the right edge.
        const float a = std::atan2(d.x, d.z);
        if (auto* rect = arrow->gameObject()->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(IndicatorPosition(a, w, h));
        // Negated because a positive turn about z runs anticlockwise, while the angle grows
        // clockwise.
        arrow->transform()->SetLocalEulerAngles({0, 0, glm::degrees(-a)});
    }
}

void ChaseLookZone::Update() {
    if (!field || !controls) return;
    // Scales touch distances to a screen 1080 wide, so a swipe over the same share of the width
    // turns equally far: at width 2160 the factor is 0.5, and 40 pixels count as 20. A width of 0
    // falls back to 1.
    const float toReference =
        engine::Screen::width() > 0 ? 1080.f / static_cast<float>(engine::Screen::width()) : 1;
    const engine::Vector2 look = field->TouchDist * toReference * kLookScale;
    // A distance that returns to zero also counts as a change, so the zero is sent once and ends
    // the held look.
    if (look == sent_) return;
    // Only changes are sent: the look input holds its value, and each call logs.
    controls->VirtualLookInput(look);
    sent_ = look;
}

void ChaseModePanel::ShowTime() {
    // Rounds down to whole seconds: 12.9 shows as 12.
    if (timeCountText) timeCountText->SetText(std::to_string(static_cast<int>(std::floor(timeCount))));
}

void ChaseModePanel::ActivateSpeedButton() {
    SetOn(SpeedButton, true);
}

void ChaseModePanel::ActivateBoxButton(int count) {
    // At zero the button disappears, but the text is still updated.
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

// The overlay is passed by value, so the coroutine keeps its own reference during the wait. It is
// tested again afterwards, since the object may be gone by then. The heavy overlay's shake starts
// only once the overlay is hidden.
engine::IEnumerator ChaseModePanel::HideLater(engine::Ref<engine::GameObject> overlay, bool thenShake) {
    co_await framework::WaitUtils::Wait1Sec;
    if (overlay) overlay->SetActive(false);
    if (thenShake)
        if (Talvenor::FirstPersonController* player = Player()) player->StartDeathCameraShake();
}

void ChaseModePanel::OnSpeedButtonPressed() {
    if (Talvenor::FirstPersonController* player = Player()) player->ActivateSpeedBoost();
    // One press uses the button up; ActivateSpeedButton brings it back.
    SetOn(SpeedButton, false);
}

void ChaseModePanel::OnBoxButtonPressed() {
    Talvenor::FirstPersonController* player = Player();
    if (!player || !player->HasBoxBooster()) return;
    player->ActivateCartonBox();
    SetOn(BoxExitButton, true);
    SetOn(buttonHolder, false);
    // Comes after the activation, so the player's count is read again once the box is in use.
    UpdateBoxBoosterUI();
}

void ChaseModePanel::OnExitHideButtonPressed() {
    Talvenor::FirstPersonController* player = Player();
    // Without a hiding player the press does nothing, so the exit event is raised only after a
    // real exit. The count itself resumes in Update, which sees that the player no longer hides.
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
    // Marked when the popup is shown and not when it is closed, so a popup left open is not shown
    // again next time.
    profile.MarkChaseModePopupSeen();
}

void ChaseModeTimeCount::StartGameDirectly() {
    const auto ui = shell::UIManager::Instance();
    if (ui && ui->BarPanel) ui->BarPanel->Hide();
    if (auto* hud = ui ? dynamic_cast<ChaseModePanel*>(ui->chaseModePanel.get()) : nullptr) {
        // The order matters: SetInfo clears the started flag, so it is set afterwards, and the map
        // starts last, with the HUD already at zero.
        hud->SetInfo();
        hud->_isGameStarted = true;
    }
    if (const auto map = MapTungTungController::Instance()) map->StartGame();
}

void ChaseModeTimeCount::HideInfo() {
    // Closing the popup is what starts the round on this path.
    StartGameDirectly();
    Hide();
}

} // namespace chase
