/*
 * Carries a full-screen ad from load to close. CallLoad stamps the time and marks the view
 * Loading, the load handlers settle the status, and CallShow resets it and keeps the caller's
 * callback. That callback is later run by RunClosedCallback or dropped by OnShowFailed.
 */
#include "framework/ads/AdsCallShow.h"

#include "framework/ads/AdManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"

#include <cmath>

namespace framework {

AdsCallShow::AdsCallShow(AdManager* manager, std::string unit, AdsType type)
    : adManager(manager), adUnit(std::move(unit)), type_(type) {
    // Copied once, so later changes to the config do not reach this view; without a manager the
    // default of 7 stays.
    if (manager) timeCheckLoad = manager->adsConfig.checkReloadAdsInterval;
}

engine::AdsService& AdsCallShow::Service() const {
    return engine::Services::Ads();
}

engine::FullScreenAdCallbacks& AdsCallShow::Callbacks() const {
    return Service().FullScreen(ToAdFormat(type_));
}

bool AdsCallShow::ServiceReady() const {
    return Service().IsAdReady(ToAdFormat(type_), adUnit);
}

bool AdsCallShow::CanLoadAds() {
    if (status == AsdStatus::None) return true;
    // With a wait of 7 and a load at second 100, a call at 105 is refused, while one at 107 resets
    // the status, even from Loaded, and allows a new load.
    if (AdManager::Now() - lastLoadAds >= timeCheckLoad) {
        status = AsdStatus::None;
        return true;
    }
    return false;
}

std::string AdsCallShow::ToStringTimeLoad() const {
    return std::to_string(static_cast<long long>(std::trunc(AdManager::Now() - lastLoadAds)));
}

void AdsCallShow::CallLoad(const char* logLine, const char* event) {
    lastLoadAds = AdManager::Now();
    // Set before the service call, so that an answer arriving during the call is not overwritten.
    status = AsdStatus::Loading;
    Service().LoadAd(ToAdFormat(type_), adUnit);
    engine::Debug::Log(logLine);
    TrackingManager::TrackEvent(event);
}

void AdsCallShow::OnLoaded(const char* logLine, const char* event) {
    status = AsdStatus::Loaded;
    engine::Debug::Log(logLine);
    TrackingManager::TrackEvent(event, load_interval, ToStringTimeLoad());
}

void AdsCallShow::OnLoadFailed(const char* logLine, const char* event) {
    status = AsdStatus::None;
    engine::Debug::Log(logLine);
    TrackingManager::TrackEvent(event, load_interval, ToStringTimeLoad());
}

void AdsCallShow::CallShow(std::function<void()> callback, const std::string& servicePlacement,
                           const char* logLine, const char* event, const std::string& placement) {
    // Back to None, so the next load need not wait out timeCheckLoad.
    status = AsdStatus::None;
    onAdsClosed = std::move(callback);
    Service().ShowAd(ToAdFormat(type_), adUnit, servicePlacement, "");
    engine::Debug::Log(logLine);
    TrackingManager::TrackEvent(event, place, placement);
}

void AdsCallShow::ShowOnScreen(std::function<void()> callback, const std::string& placement,
                               const std::string& servicePlacement, const char* logLine,
                               const char* callShowEvent, const char* passedLogicEvent) {
    if (IsAdsLoaded()) {
        // Raised before the show call, so a failure reported during that call can still clear it.
        SetShowingAds(true);
        CallShow(std::move(callback), servicePlacement, logLine, callShowEvent, placement);
    }
    TrackingManager::TrackEvent(passedLogicEvent, place, placement);
}

void AdsCallShow::OnShowFailed(const char* event) {
    TrackingManager::TrackEvent(event);
    onAdsClosed = nullptr;
    SetShowingAds(false);
}

void AdsCallShow::RunClosedCallback() {
    if (!onAdsClosed) return;
    std::function<void()> callback = std::move(onAdsClosed);
    // Cleared before the call, so a callback that starts another show can store its own callback
    // without losing it here.
    onAdsClosed = nullptr;
    callback();
}

void AdsCallShow::ForwardRevenue(const engine::AdInfo& info) {
    if (AdManager* manager = adManager.get()) manager->OnAdRevenuePaidEvent(adUnit, info, type_);
}

void AdsCallShow::SetShowingAds(bool showing) {
    if (AdManager* manager = adManager.get()) manager->IsShowingAds(showing);
}

} // namespace framework
