/*
 * Runs the rewarded ad on top of AdsCallShow: the constructor subscribes to the service's events
 * and requests an ad, and Show hands over the caller's callback. Closing and earning are separate
 * events here, unlike for the interstitial: hidden only resets the state, and the received-reward
 * event runs the callback.
 */
#include "framework/ads/RewardView.h"

#include "framework/ads/AdManager.h"
#include "framework/tracking/TrackingManager.h"

namespace framework {

using engine::AdInfo;
using engine::ServiceError;

RewardView::RewardView(AdManager* manager, const std::string& unit)
    : AdsCallShow(manager, unit, AdsType::Rewarded) {
    auto& cb = Callbacks();
    cb.onLoaded.Add(lifetime_.Guard(
        [this](const std::string&, const AdInfo&) { OnLoaded("Reward Loaded", "AdsReward_LoadDone"); }));
    cb.onLoadFailed.Add(lifetime_.Guard([this](const std::string&, const ServiceError&) {
        OnLoadFailed("Reward Load Failed", "AdsReward_LoadFailed");
    }));
    cb.onDisplayFailed.Add(lifetime_.Guard([this](const std::string&, const ServiceError&, const AdInfo&) {
        OnShowFailed("AdsReward_FailedToDisplay");
    }));
    cb.onDisplayed.Add(lifetime_.Guard(
        [](const std::string&, const AdInfo&) { TrackingManager::TrackEvent("AdsReward_Displayed"); }));
    cb.onClicked.Add(lifetime_.Guard(
        [](const std::string&, const AdInfo&) { TrackingManager::TrackEvent("AdsReward_Click"); }));
    cb.onHidden.Add(lifetime_.Guard([this](const std::string&, const AdInfo&) { OnHidden(); }));
    // Running the callback from this event ties it to the reward being earned; run from OnHidden
    // it would also pay out for an ad closed early.
    cb.onReceivedReward.Add(lifetime_.Guard(
        [this](const std::string&, const engine::AdReward&, const AdInfo&) { RunClosedCallback(); }));
    cb.onRevenuePaid.Add(
        lifetime_.Guard([this](const std::string&, const AdInfo& info) { ForwardRevenue(info); }));
    // Requested only once all handlers are registered, so no result of this first load is missed.
    Load();
}

void RewardView::Load() {
    // Reads no adsConfig flag here, unlike InterstitialView::Load; an ad that is already loaded is
    // not requested again.
    if (!CanLoadAds() || IsAdsLoaded()) return;
    CallLoad("Reward Call Load", "AdsReward_CallLoad");
}

void RewardView::Show(std::function<void()> callback, const std::string& placement) {
    ShowOnScreen(std::move(callback), placement, placement, "Reward Call Show", "AdsReward_CallShow",
                 "AdsReward_PassedLogic");
}

// The reward callback stays: the reward may still arrive after the close.
void RewardView::OnHidden() {
    if (AdManager* manager = adManager.get()) manager->ReseLastShowIntervalInterFromReward();
    status = AsdStatus::None;
    SetShowingAds(false);
}

} // namespace framework
