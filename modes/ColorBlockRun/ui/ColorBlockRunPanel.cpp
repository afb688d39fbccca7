/*
 * Runs the HUD of a round: it takes the level row and turn text, plays the READY/GO introduction,
 * then counts the seconds down to a block drop. SetInfo must come first, since it stores the mode
 * and row from which every count takes its length. The introduction starts the first count and
 * raises ColorBlockRunReadyEvent; each DoneSpawnBlockEvent starts another count from the full
 * length. Every second goes to the text and to listeners through one reused event, and a win or
 * the player's death stops the coroutines and hides the panel.
 */
#include "modes/ColorBlockRun/ui/ColorBlockRunPanel.h"

#include "shell/game_event/BlockDropEvent.h"
#include "shell/game_event/BotDieEvent.h"
#include "shell/game_event/ColorBlockCoolDownUpdateEvent.h"
#include "shell/game_event/ColorBlockRunReadyEvent.h"
#include "shell/game_event/DoneSpawnBlockEvent.h"
#include "shell/game_event/GameWinEvent.h"
#include "shell/game_event/PlayerDieEvent.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/UIManager.h"
#include "shell/player/BtnBooster.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerMove.h"
#include "shell/ui/BtnJetpackUp.h"
#include "shell/ui/LeaderBoardPanel.h"
#include "shell/ui/SettingPanel.h"
#include "shell/ui/ShopPanel.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace ColorBlockRun {
namespace {

using framework::EventManager;

std::string Name(shell::BlockMode mode) {
    return std::string(shell::EnumName(mode));
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

} // namespace

// A row that is null or of the other variant is logged and ends the call before Show and before
// the introduction starts, with currentMode already changed. A mode that is neither ColorRun nor
// ColorDrop passes without a row check.
void ColorBlockRunPanel::SetInfo(shell::BlockMode mode, const LevelRow& levelData, const std::string& turn) {
    engine::Debug::Log("ColorBlockRunPanel SetInfo called for mode: {0}", Name(mode));
    StopAllCoroutines();
    // Stopping the coroutine ends the count loop without passing the line that clears this flag,
    // so it is cleared by hand.
    isCountdownRunning = false;
    currentMode = mode;
    if (btnBoosterJetPack) btnBoosterJetPack->SetInfo();
    if (mode == shell::BlockMode::ColorRun) {
        // get_if gives null when the variant holds another alternative; the second test catches a
        // RunRow that is itself empty.
        const RunRow* row = std::get_if<RunRow>(&levelData);
        if (!row || !*row) {
            engine::Debug::LogError("Invalid data type for ColorRun mode");
            return;
        }
        colorRunData = *row;
    } else if (mode == shell::BlockMode::ColorDrop) {
        const DropRow* row = std::get_if<DropRow>(&levelData);
        if (!row || !*row) {
            engine::Debug::LogError("Invalid data type for ColorDrop mode");
            return;
        }
        colorDropData = *row;
    }
    // Shows the full length during the introduction, before the count makes its first update.
    if (countDownTxt) countDownTxt->SetText(std::to_string(static_cast<int>(GetCurrentRoundTime())));
    if (turnTxt) turnTxt->SetText(turn);
    StartCoroutine(IeGameStartCountdown());
    Show();
}

// Chosen by currentMode and not by which row is set, because SetInfo leaves the other variant's
// row from an earlier game in place. The result 0 means no usable row, and IeStartCountDown
// refuses to count from it.
float ColorBlockRunPanel::GetCurrentRoundTime() const {
    if (currentMode == shell::BlockMode::ColorRun && colorRunData)
        return static_cast<float>(colorRunData->TimeTurn);
    if (currentMode == shell::BlockMode::ColorDrop && colorDropData)
        return static_cast<float>(colorDropData->TimeRound);
    return 0;
}

// Takes 5.2 seconds up to the ready event: 1 for the caption, 0.5 + 1.7 with READY shown, 2 with
// GO shown. The joystick is off from the end of the caption until after the event.
engine::IEnumerator ColorBlockRunPanel::IeGameStartCountdown() {
    if (textStart) textStart->gameObject()->SetActive(false);
    co_await engine::WaitForSeconds(kStartCaptionSeconds);
    if (textStart) textStart->SetText("");
    SetUseJoystick(false);
    if (const auto audio = shell::AudioManager::Instance())
        audio->PlaySfx(shell::SoundName::SfxColorBlockCountDown);
    SetShown(goGo, false);
    SetShown(readyGo, true);
    co_await engine::WaitForSeconds(kReadySeconds);
    co_await engine::WaitForSeconds(kReadyHoldSeconds);
    SetShown(readyGo, false);
    SetShown(goGo, true);
    co_await engine::WaitForSeconds(kGoSeconds);
    SetShown(goGo, false);
    if (textStart) textStart->gameObject()->SetActive(false);
    // The count waits for the end of the frame before it does anything, so listeners of the ready
    // event raised just below run before the first count update.
    StartCoroutine(IeStartCountDown());
    shell::ColorBlockRunReadyEvent ready;
    EventManager::Instance().Raise(ready);
    SetUseJoystick(true);
}

// With a length of 3 it reports 3, 2 and 1, a second apart, and raises the drop one second after
// the 1; the loop itself does not report 0. PauseCountdown clears the flag, which is read at the
// top of the loop, so the count ends after the current wait without a drop if time remains. A
// paused count is not resumed: the next one starts from the full length.
engine::IEnumerator ColorBlockRunPanel::IeStartCountDown() {
    co_await engine::WaitForEndOfFrame{};
    const float length = GetCurrentRoundTime();
    if (length <= 0) {
        engine::Debug::LogError("Level data is not set for mode: {0}!", Name(currentMode));
        co_return;
    }
    currentTime = length;
    isCountdownRunning = true;
    while (isCountdownRunning && currentTime > 0) {
        OnCoolDownUpdate(static_cast<int>(std::ceil(currentTime)));
        co_await engine::WaitForSeconds(UPDATE_INTERVAL);
        // A pause in the last second still drops: the time is lowered before the flag is read.
        currentTime -= 1;
        if (currentTime <= 0) {
            isCountdownRunning = false;
            OnCoolDownFinished();
        }
    }
}

// Negative input is shown and sent as 0. Before OnEnable has created the event object, only the
// text changes.
void ColorBlockRunPanel::OnCoolDownUpdate(int current) {
    const int shown = std::max(current, 0);
    if (countDownTxt) countDownTxt->SetText(std::to_string(shown));
    if (!colorBlockCoolDownUpdateEvent) return;
    // The same event object is raised for each update, so a listener that needs the value later
    // should copy Time rather than keep the reference.
    colorBlockCoolDownUpdateEvent->Time = shown;
    EventManager::Instance().Raise(*colorBlockCoolDownUpdateEvent);
}

void ColorBlockRunPanel::OnCoolDownFinished() {
    engine::Debug::Log("Countdown finished");
    shell::BlockDropEvent drop;
    EventManager::Instance().Raise(drop);
}

void ColorBlockRunPanel::SetTurn(const std::string& turn) {
    if (turnTxt) turnTxt->SetText(turn);
}

void ColorBlockRunPanel::SetColorName(const std::string& name) {
    if (colorTxt) colorTxt->SetText(name);
}

void ColorBlockRunPanel::SetBarColor(engine::Color color) {
    if (imgColorBar) imgColorBar->SetColor(color);
}

void ColorBlockRunPanel::Jump() {
    if (const auto gc = shell::GameController::Instance(); gc && gc->player && gc->player->playerMove)
        gc->player->playerMove->Jump();
}

void ColorBlockRunPanel::Setting() {
    if (const auto ui = shell::UIManager::Instance(); ui && ui->SettingPanel) ui->SettingPanel->SetInfo();
}

void ColorBlockRunPanel::SkinShop() {
    if (const auto ui = shell::UIManager::Instance(); ui && ui->ShopPanel) ui->ShopPanel->SetInfo();
}

void ColorBlockRunPanel::ShowLeaderBoard() {
    if (const auto ui = shell::UIManager::Instance(); ui && ui->LeaderBoardPanel)
        ui->LeaderBoardPanel->ShowBG();
}

// The listeners stay registered while the panel is merely hidden, since hiding leaves the object
// active. Each one added here needs its match in OnDisable.
void ColorBlockRunPanel::OnEnable() {
    colorBlockCoolDownUpdateEvent = std::make_unique<shell::ColorBlockCoolDownUpdateEvent>();
    EventManager& events = EventManager::Instance();
    events.AddListener(this, &ColorBlockRunPanel::OnDoneSpawnBlock);
    events.AddListener(this, &ColorBlockRunPanel::OnGameWin);
    events.AddListener(this, &ColorBlockRunPanel::OnPlayerDie);
    events.AddListener(this, &ColorBlockRunPanel::OnBotDie);
}

void ColorBlockRunPanel::OnDisable() {
    EventManager& events = EventManager::Instance();
    events.RemoveListener(this, &ColorBlockRunPanel::OnDoneSpawnBlock);
    events.RemoveListener(this, &ColorBlockRunPanel::OnGameWin);
    events.RemoveListener(this, &ColorBlockRunPanel::OnPlayerDie);
    events.RemoveListener(this, &ColorBlockRunPanel::OnBotDie);
}

// Both buttons follow the booster's use flag, polled each frame; a missing booster counts as not
// in use. SetActive is called only when the state differs, so an unchanged frame does no
// activation work.
void ColorBlockRunPanel::Update() {
    const bool jetpack = btnBoosterJetPack && btnBoosterJetPack->use;
    if (btnJetpackUp && btnJetpackUp->gameObject()->activeSelf() != jetpack)
        btnJetpackUp->gameObject()->SetActive(jetpack);
    if (btnJetpackDown && btnJetpackDown->gameObject()->activeSelf() != jetpack)
        btnJetpackDown->gameObject()->SetActive(jetpack);
}

void ColorBlockRunPanel::OnDoneSpawnBlock(shell::DoneSpawnBlockEvent&) {
    StartCoroutine(IeStartCountDown());
}

void ColorBlockRunPanel::OnGameWin(shell::GameWinEvent&) {
    StopAndHide();
}

void ColorBlockRunPanel::OnPlayerDie(shell::PlayerDieEvent&) {
    StopAndHide();
}

// The coroutines must be stopped explicitly, because a hidden panel stays active and a running
// count would go on to raise its drop after the game has ended.
void ColorBlockRunPanel::StopAndHide() {
    StopAllCoroutines();
    Hide();
}

void ColorBlockRunPanel::SetUseJoystick(bool on) {
    if (const auto gc = shell::GameController::Instance(); gc && gc->player && gc->player->playerMove)
        gc->player->playerMove->useJoystick = on;
}

} // namespace ColorBlockRun
