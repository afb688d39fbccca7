/*
 * Runs one banner through the ads service. The constructor calls Load at once, which checks the
 * config, hooks the service callbacks, then creates and styles the banner. Showing, hiding and
 * moving are passed on to the service under the same ad unit id.
 */
#include "framework/ads/BannerView.h"

#include "framework/ads/AdManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace framework {

using engine::AdInfo;

BannerView::BannerView(const std::string& adUnitId, AdManager* manager)
    : AdUnitId(adUnitId), adManager(manager) {
    Load();
}

// Once per view: a later Load (the facade's LoadAd before the banner has loaded) must not double the
// revenue reports.
void BannerView::AddHandlers() {
    if (handlersAdded_) return;
    handlersAdded_ = true;
    auto& cb = engine::Services::Ads().banner;
    cb.onLoaded.Add(lifetime_.Guard([this](const std::string&, const AdInfo&) {
        isLoaded = true;
        engine::Debug::Log("Banner Loaded");
        TrackingManager::TrackEvent("AdsBanner_LoadDone");
    }));
    cb.onLoadFailed.Add(lifetime_.Guard([](const std::string&, const engine::ServiceError&) {
        engine::Debug::Log("Banner Load Failed");
        TrackingManager::TrackEvent("AdsBanner_LoadFailed");
    }));
    cb.onClicked.Add(lifetime_.Guard(
        [](const std::string&, const AdInfo&) { TrackingManager::TrackEvent("AdsBanner_Click"); }));
    cb.onRevenuePaid.Add(lifetime_.Guard([this](const std::string&, const AdInfo& info) {
        // The manager may be gone by the time revenue is reported, so it is looked up on each
        // report. The revenue goes under the view's own unit id, not the one the service passes.
        if (AdManager* manager = adManager.get())
            manager->OnAdRevenuePaidEvent(AdUnitId, info, AdsType::Banner);
    }));
}

void BannerView::Load() {
    AdManager* manager = adManager.get();
    // With banners off nothing is hooked or created, so a Load made after the switch goes on still
    // does the whole setup.
    if (!manager || !manager->adsConfig.shouldShowBanner) return;
    // Hooked before the banner is created, so a result reported during creation is not missed.
    AddHandlers();
    const AdsConfig& config = manager->adsConfig;
    engine::AdsService& service = engine::Services::Ads();
    service.CreateBanner(AdUnitId, config.bannerPosition);
    service.SetBannerExtraParameter(AdUnitId, "adaptive_banner", config.isAdaptiveBanner ? "true" : "false");
    service.SetBannerBackgroundColor(AdUnitId, config.bannerBackgroundColor);
    TrackingManager::TrackEvent("AdsBanner_CallLoad");
}

void BannerView::Show(std::function<void()> /*action*/, const std::string& /*placement*/) {
    engine::Services::Ads().ShowBanner(AdUnitId);
}

void BannerView::Hide() {
    engine::Services::Ads().HideBanner(AdUnitId);
}

// Reads the position from the config at the time of the call, so change bannerPosition first.
void BannerView::UpdatePosition() {
    if (AdManager* manager = adManager.get())
        engine::Services::Ads().UpdateBannerPosition(AdUnitId, manager->adsConfig.bannerPosition);
}

} // namespace framework
