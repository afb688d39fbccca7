/*
 * Connects the app-open ad unit to loading, showing and tracking. The constructor subscribes to
 * the unit's callbacks and then requests the first ad; later calls pass through Enabled, which
 * reads the manager's configuration each time.
 */
#include "framework/ads/AOAView.h"

#include "framework/ads/AdManager.h"
#include "framework/tracking/TrackingManager.h"

namespace framework {

using engine::AdInfo;
using engine::ServiceError;

AOAView::AOAView(AdManager* manager, const std::string& unit) : AdsCallShow(manager, unit, AdsType::AppOpen) {
    auto& cb = Callbacks();
    // The handlers that capture this are wrapped by lifetime_, which ties them to the view's life.
    cb.onHidden.Add(lifetime_.Guard([this](const std::string&, const AdInfo&) {
        status = AsdStatus::None;
        TrackingManager::TrackEvent("AdsAOA_Closed");
    }));
    cb.onLoadFailed.Add(lifetime_.Guard([this](const std::string&, const ServiceError&) {
        OnLoadFailed("AOA Failed", "AdsAOA_LoadFailded");
    }));
    cb.onLoaded.Add(lifetime_.Guard(
        [this](const std::string&, const AdInfo&) { OnLoaded("AOA Done", "AdsAOA_LoadDone"); }));
    cb.onDisplayed.Add(lifetime_.Guard(
        [](const std::string&, const AdInfo&) { TrackingManager::TrackEvent("AdsAOA_Displayed"); }));
    cb.onRevenuePaid.Add(
        lifetime_.Guard([this](const std::string&, const AdInfo& info) { ForwardRevenue(info); }));
    // Comes after the subscriptions so that the outcome of this first load reaches them.
    Load();
}

// A manager that is gone counts as app-open ads being off.
bool AOAView::Enabled() const {
    const AdManager* manager = adManager.get();
    return manager && manager->adsConfig.shouldShowAppOpen;
}

bool AOAView::IsAdsLoaded() {
    return Enabled() && ServiceReady();
}

void AOAView::Load() {
    if (!Enabled() || !CanLoadAds() || IsAdsLoaded()) return;
    CallLoad("AOA call load", "AdsAOA_CallLoad");
}

void AOAView::Show(std::function<void()> /*callback*/, const std::string& placement) {
    if (!Enabled()) return;
    if (IsAdsLoaded()) CallShow(nullptr, "", "AOA Call Show", "AdsAOA_CallShow", placement);
    // Sent whether or not an ad was loaded, so it counts enabled requests, while AdsAOA_CallShow
    // counts only those with an ad ready.
    TrackingManager::TrackEvent("AdsAOA_PassedLogic", place, placement);
}

} // namespace framework
