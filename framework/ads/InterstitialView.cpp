/*
 * Connects the service's interstitial events to the shared load and show steps of AdsCallShow, and
 * requests the first ad from the constructor. After that the service's events drive the view: load
 * results and display failures go to the base class, clicks and displays are tracked, and the
 * hidden event resets the state and then runs the caller's callback.
 */
#include "framework/ads/InterstitialView.h"

#include "framework/ads/AdManager.h"
#include "framework/tracking/TrackingManager.h"

namespace framework {

using engine::AdInfo;
using engine::ServiceError;

InterstitialView::InterstitialView(AdManager* manager, const std::string& unit)
    : AdsCallShow(manager, unit, AdsType::Interstitial) {
    auto& cb = Callbacks();
    cb.onLoaded.Add(lifetime_.Guard(
        [this](const std::string&, const AdInfo&) { OnLoaded("Inter Loaded", "AdsInter_LoadDone"); }));
    cb.onLoadFailed.Add(lifetime_.Guard([this](const std::string&, const ServiceError&) {
        OnLoadFailed("Inter Load Failed", "AdsInter_LoadFailed");
    }));
    cb.onClicked.Add(lifetime_.Guard(
        [](const std::string&, const AdInfo&) { TrackingManager::TrackEvent("AdsInter_Click"); }));
    cb.onHidden.Add(lifetime_.Guard([this](const std::string&, const AdInfo&) { OnHidden(); }));
    cb.onDisplayed.Add(lifetime_.Guard(
        [](const std::string&, const AdInfo&) { TrackingManager::TrackEvent("AdsInter_Display"); }));
    cb.onDisplayFailed.Add(lifetime_.Guard([this](const std::string&, const ServiceError&, const AdInfo&) {
        OnShowFailed("AdsInter_DisplayFailed");
    }));
    cb.onRevenuePaid.Add(
        lifetime_.Guard([this](const std::string&, const AdInfo& info) { ForwardRevenue(info); }));
    // Comes last so that the handlers are in place before the first request can report a result.
    Load();
}

void InterstitialView::Load() {
    AdManager* manager = adManager.get();
    if (!manager || !CanLoadAds() || IsAdsLoaded()) return;
    // Either flag is enough: with shouldShowInter false and isShowInterWhenNoReward true the ad
    // still loads, and only both being false stops it.
    if (!manager->adsConfig.shouldShowInter && !manager->adsConfig.isShowInterWhenNoReward) return;
    CallLoad("Inter Call Load", "AdsInter_CallLoad");
}

void InterstitialView::Show(std::function<void()> callback, const std::string& placement) {
    ShowOnScreen(std::move(callback), placement, "", "Inter Call Show", "AdsInter_CallShow",
                 "AdsInter_PassedLogic");
}

// The facade's state is settled before the callback runs, so a callback that asks for the next ad sees
// this one closed.
void InterstitialView::OnHidden() {
    // Only the interval reset needs the manager; if it is gone, the status still returns to None
    // and the callback still runs.
    if (AdManager* manager = adManager.get()) manager->ReseLastShowIntervalInterFromInter();
    status = AsdStatus::None;
    SetShowingAds(false);
    RunClosedCallback();
}

} // namespace framework
