/*
 * Runs the round's HUD: a countdown coroutine, the jetpack buttons' visibility and the button
 * handlers. CountDown starts the coroutine and HideCountDown ends it early. The pause flag ties
 * the two halves together: OnSetting sets it, the coroutine holds while it is set, and Resume,
 * SetPause or HideCountDown clears it.
 */
#include "modes/lava_mode/ui/LMInGamePanel.h"

#include "modes/lava_mode/LMGameController.h"

#include "shell/manager/UIManager.h"
#include "shell/player/BtnBooster.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerMove.h"
#include "shell/ui/BtnJetpackUp.h"
#include "shell/ui/LeaderBoardPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace lava_mode::LavaMode {

// Also null when the manager's slot holds a panel of another type.
LMInGamePanel* LMInGamePanel::Current() {
    const auto ui = shell::UIManager::Instance();
    return ui ? dynamic_cast<LMInGamePanel*>(ui->LmInGamePanel.get()) : nullptr;
}

void LMInGamePanel::Update() {
    const bool jetpack = _btnBoosterJetPack && _btnBoosterJetPack->use;
    // Compares first, so SetActive is called only when the jetpack starts or stops.
    for (engine::Behaviour* b : {static_cast<engine::Behaviour*>(_btnJetpackUp.get()),
                                 static_cast<engine::Behaviour*>(_btnJetpackDown.get())})
        if (b && b->gameObject()->activeSelf() != jetpack) b->gameObject()->SetActive(jetpack);
}

void LMInGamePanel::CountDown(std::string textFirst, float time, std::string textSecond,
                              std::function<void()> callback) {
    _countDown = StartCoroutine(
        CountDownRoutine(std::move(textFirst), time, std::move(textSecond), std::move(callback)));
}

engine::IEnumerator LMInGamePanel::CountDownRoutine(std::string textFirst, float time, std::string textSecond,
                                                    std::function<void()> callback) {
    if (_txtCountDown) _txtCountDown->gameObject()->SetActive(true);
    float current = time;
    while (current > 0) {
        // The flag is checked between steps, so a pause in mid-second lets that second run out and
        // then holds before the next number shows.
        if (_isPause) {
            co_await engine::NextFrame;
            continue;
        }
        if (_txtCountDown) {
            // Whole counts print without a decimal point, as the authored times are whole seconds.
            const float whole = std::round(current);
            const std::string number =
                whole == current ? std::to_string(static_cast<long long>(whole)) : std::to_string(current);
            _txtCountDown->SetText(textFirst + " " + number + " " + textSecond);
        }
        // A time of 3 shows 3, 2 and 1 for a second each, and the callback runs after 3 seconds. A
        // time of 0 or less skips straight to the callback.
        current -= 1;
        co_await engine::WaitForSeconds(1);
    }
    if (_txtCountDown) _txtCountDown->gameObject()->SetActive(false);
    if (callback) callback();
}

// Stopping the coroutine here also means its callback does not run. The pause flag is cleared so
// that the next countdown does not start on hold.
void LMInGamePanel::HideCountDown() {
    _isPause = false;
    if (_txtCountDown) _txtCountDown->gameObject()->SetActive(false);
    if (_countDown.IsRunning()) StopCoroutine(_countDown);
    _countDown = {};
}

void LMInGamePanel::HidePanel() {
    HideCountDown();
    Hide();
}

void LMInGamePanel::OnSetting() {
    // Pauses the round through the controller if there is one; the countdown is held either way by
    // the flag below.
    if (const auto controller = LMGameController::Instance()) controller->Pause();
    _isPause = true;
    InGameBase::OnSetting();
}

void LMInGamePanel::Jump() {
    const auto controller = LMGameController::Instance();
    // Without a controller, a player or its move component the tap does nothing.
    auto* player = controller ? controller->Player() : nullptr;
    if (player && player->playerMove) player->playerMove->Jump();
}

void LMInGamePanel::ShowLeaderBoard() {
    if (const auto ui = shell::UIManager::Instance(); ui && ui->LeaderBoardPanel)
        ui->LeaderBoardPanel->ShowBG();
}

} // namespace lava_mode::LavaMode
