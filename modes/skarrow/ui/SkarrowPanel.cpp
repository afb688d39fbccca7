/*
 * Runs the course's HUD: button handlers pass presses on to the player, the stage manager, the ad
 * flow or the shared panels, and each lookup is checked so a press with nothing behind it does
 * nothing. Progress is animated by a coroutine, while the jetpack buttons follow the booster's
 * flag once a frame.
 */
#include "modes/skarrow/ui/SkarrowPanel.h"

#include "modes/skarrow/SkarrowController.h"
#include "modes/skarrow/SkarrowStageManager.h"

#include "shell/manager/UIManager.h"
#include "shell/player/BtnBooster.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerMove.h"
#include "shell/player/PlayerSfx.h"
#include "shell/ui/BtnJetpackUp.h"
#include "shell/ui/LeaderBoardPanel.h"
#include "shell/ui/PanelSteps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace skarrow {
namespace {

constexpr float kFillSeconds = 0.5f;

// Calls SetActive only on a change, as this runs every frame.
void ShowIf(engine::Component* button, bool on) {
    if (button && button->gameObject()->activeSelf() != on) button->gameObject()->SetActive(on);
}

// A max of zero or less gives an empty bar instead of a division by zero.
float Ratio(float value, float max) {
    return max > 0 ? value / max : 0.f;
}

} // namespace

void SkarrowPanel::LateUpdate() {
    // After every update, routine and tween of the frame, so the buttons go the frame `use` clears.
    const bool on = btnBoosterJetPack && btnBoosterJetPack->use;
    ShowIf(btnJetpackUp.get(), on);
    ShowIf(btnJetpackDown.get(), on);
}

void SkarrowPanel::SetInfo() {
    Show();
}

// For example, 3 of 8 gives 37.5 and is shown as 38%. A max of zero or less shows 0%.
std::string SkarrowPanel::ProgressText(float value, float max) {
    // In double and multiplied first, so that an exact half (1 of 200) rounds up.
    const double percent =
        max > 0 ? std::round(static_cast<double>(value) * 100.0 / static_cast<double>(max)) : 0.0;
    return fmt::format(" {}/{}({}%)", value, max, static_cast<long long>(percent));
}

void SkarrowPanel::SetProgress(float value, float max) {
    StartCoroutine(Fill(value, max));
}

// Moves the bar in a straight line from its present fill: from 0.2 to 0.6, it stands at 0.4 after
// 0.25 s. The text changes only once the bar has arrived.
engine::IEnumerator SkarrowPanel::Fill(float value, float max) {
    const float target = Ratio(value, max);
    const float start = FillProgress ? FillProgress->fillAmount() : 0.f;
    float elapsed = 0;
    while (elapsed < kFillSeconds) {
        // Time is added before the fill is set, so the last step can pass 0.5 s; the clamp stops
        // the bar from overshooting.
        elapsed += engine::Time::deltaTime();
        if (FillProgress)
            FillProgress->SetFillAmount(start +
                                        (target - start) * std::clamp(elapsed / kFillSeconds, 0.f, 1.f));
        co_await engine::NextFrame;
    }
    if (FillProgress) FillProgress->SetFillAmount(target);
    if (txtProgress) txtProgress->SetText(ProgressText(value, max));
}

void SkarrowPanel::Jump() {
    const auto controller = SkarrowController::Instance();
    if (controller && controller->player && controller->player->playerMove)
        controller->player->playerMove->Jump();
}

void SkarrowPanel::NextCheckpoint() {
    shell::Fennick_reskin::PlayPlayerSfx(shell::SoundName::SfxClickButton);
    shell::PanelSteps::ShowAd(
        framework::AdsType::Rewarded,
        [] {
            // Looked up when the ad's callback runs, not at the press, as the course may have
            // ended in between.
            if (const auto stages = SkarrowStageManager::Instance()) stages->SkipToNextCheckpoint();
        },
        "");
}

void SkarrowPanel::OpenSetting() {
    OnSetting();
}

void SkarrowPanel::OpenShop() {
    OnShop();
}

void SkarrowPanel::OnSetting() {
    // The qualified call runs the base version; an unqualified one would call this override again
    // without end.
    InGameBase::OnSetting();
}

void SkarrowPanel::OnShop() {
    InGameBase::OnShop();
}

void SkarrowPanel::ShowLeaderBoard() {
    const auto ui = shell::UIManager::Instance();
    if (ui && ui->LeaderBoardPanel) ui->LeaderBoardPanel->ShowBG();
}

} // namespace skarrow
