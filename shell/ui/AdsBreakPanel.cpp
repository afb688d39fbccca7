/*
 * Shows the reward, counts down in a coroutine, then requests the ad and hides the panel without
 * waiting for the payout callback.
 */
#include "shell/ui/AdsBreakPanel.h"

#include "shell/ui/PanelSteps.h"

#include "engine/ui/Text.h"

namespace shell {

void AdsBreakPanel::SetInfo(int reward) {
    Show();
    if (txtAdsBreakReward)
        txtAdsBreakReward->SetText("<color=#568BEB>REWARD</color> <color=#FF8929>+" + std::to_string(reward) +
                                   "</color>");
    StartCoroutine(CountDown(reward));
}

engine::IEnumerator AdsBreakPanel::CountDown(int reward) {
    // From 3 the text reads "Ad in 3", 2, 1, with one second after each, so the ad is requested
    // after three seconds.
    for (int n = kCountFrom; n >= 1; --n) {
        if (txtAdsBreakTime) txtAdsBreakTime->SetText("Ad in " + std::to_string(n));
        co_await engine::WaitForSeconds(1);
    }
    // Paid only by the ad's close: an interstitial the interval rule skips pays nothing.
    const std::string placement = "AdsBreak" + std::string(EnumName(PanelSteps::RunningGameType()));
    // The callback holds its own copy of the reward and does not need the panel.
    PanelSteps::ShowAd(
        framework::AdsType::Interstitial, [reward] { PanelSteps::AddGoldNow(reward); }, placement);
    Hide();
}

} // namespace shell
