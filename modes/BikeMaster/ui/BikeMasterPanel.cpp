/*
 * Carries the bike HUD's button presses to the running mode and shows course progress on the bar
 * and in the text. The controller is looked up on each press, not stored, because it or its
 * bicycle may be absent at that moment. Progress runs as a coroutine over several frames.
 */
#include "modes/BikeMaster/ui/BikeMasterPanel.h"

#include "modes/BikeMaster/BikeMasterController.h"
#include "modes/BikeMaster/bike/BicycleController.h"
#include "modes/BikeMaster/checkpoints/CheckPointControllerBike.h"

#include "shell/manager/UIManager.h"
#include "shell/ui/LeaderBoardPanel.h"
#include "shell/ui/PanelSteps.h"

#include "framework/ads/AdManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace BikeMaster {

// Gives null without a UIManager, with an empty slot, or when the slot holds another type of
// panel.
BikeMasterPanel* BikeMasterPanel::Current() {
    const auto ui = shell::UIManager::Instance();
    return ui ? dynamic_cast<BikeMasterPanel*>(ui->bikeMasterPanel.get()) : nullptr;
}

// A max of 0 skips the division and reads as 0%.
std::string BikeMasterPanel::ProgressText(float value, float max) {
    const long percent = max != 0 ? std::lround(value / max * 100) : 0;
    return " " + std::to_string(std::lround(value)) + "/" + std::to_string(std::lround(max)) + "(" +
           std::to_string(percent) + "%)";
}

void BikeMasterPanel::Jump() {
    const auto controller = BikeMasterController::Instance();
    if (controller && controller->bicycleController) {
        controller->bicycleController->Jump();
        return;
    }
    // Between a death and the next bike there is nothing to jump.
    engine::Debug::Log("BikeMasterPanel.Jump: no bicycle to jump");
}

void BikeMasterPanel::NextCheckpoint() {
    shell::PanelSteps::Click();
    const auto ads = framework::AdManager::Instance();
    if (!ads) return;
    // The skip itself sits in the callback handed to the ad. It looks the controller up again when
    // it runs, since the mode may have ended in the meantime.
    ads->Show(
        framework::AdsType::Rewarded,
        [] {
            const auto controller = BikeMasterController::Instance();
            if (controller && controller->checkPointControllerBike)
                controller->checkPointControllerBike->NextCheckPoint();
        },
        "");
}

void BikeMasterPanel::SmoothSetProgress(float value, float max) {
    StartCoroutine(Fill(value, max));
}

// Moves the bar evenly from where it stands to value / max: from 0.1 to 0.2 it shows 0.15 after
// 0.25 s. The clamp keeps a long last frame from overshooting, and the text changes only once the
// bar has arrived.
engine::IEnumerator BikeMasterPanel::Fill(float value, float max) {
    const float target = max != 0 ? value / max : 0;
    const float start = FillProgress ? FillProgress->fillAmount() : 0;
    float elapsed = 0;
    while (elapsed < kFillSeconds) {
        elapsed += engine::Time::deltaTime();
        if (FillProgress)
            FillProgress->SetFillAmount(start +
                                        std::clamp(elapsed / kFillSeconds, 0.f, 1.f) * (target - start));
        co_await engine::NextFrame;
    }
    if (FillProgress) FillProgress->SetFillAmount(target);
    if (txtProgress) txtProgress->SetText(ProgressText(value, max));
}

void BikeMasterPanel::ShowLeaderBoard() {
    if (const auto ui = shell::UIManager::Instance(); ui && ui->LeaderBoardPanel)
        ui->LeaderBoardPanel->ShowBG();
}

} // namespace BikeMaster
