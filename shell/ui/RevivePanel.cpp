#include "shell/ui/RevivePanel.h"

#include "shell/datas/TrackingEvent.h"
#include "shell/datas/TrackingParamater.h"
#include "shell/manager/ModeLinks.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/PanelSteps.h"
#include "shell/ui/SettingPanel.h"

#include "framework/tracking/TrackingManager.h"

namespace shell {

using framework::AdsType;

void RevivePanel::SetInfo(GameType _gameType) {
    gameType = _gameType;
    if (PanelSteps::RunningGameType() == GameType::None) return;
    Show();
    PanelSteps::ShowAd(AdsType::MREC, nullptr, "revive");
}

// The panel and its MREC stay until the reward comes: an ad closed without it leaves the offer open,
// not the player dead with no panel.
void RevivePanel::ReviveButton() {
    PanelSteps::Click();
    PanelSteps::ShowRewarded(this, &RevivePanel::Revived, "");
}

void RevivePanel::Revived() {
    Hide();
    PanelSteps::HideAd(AdsType::MREC);
    if (gameType == GameType::ToiletWar) ModeLinks::ToiletWar().Revive();
    framework::TrackingManager::TrackEvent(TrackingEvent::REVIVE, TrackingParamater::LEVEL,
                                           std::to_string(PanelSteps::LevelOf(gameType)));
}

void RevivePanel::NoThankButton() {
    if (gameType == GameType::ToiletWar) PanelSteps::ReloadScene(ModeLinks::ToiletWar().GetSceneByLevel());
    PanelSteps::Click();
    Hide();
    PanelSteps::HideAd(AdsType::MREC);
}

void RevivePanel::SettingButton() {
    PanelSteps::Click();
    Hide();
    if (auto ui = UIManager::Instance(); ui && ui->SettingPanel) ui->SettingPanel->OnHome();
}

} // namespace shell
