/*
 * Starts the ads service and routes each per-format request to the view kept for that format in
 * adsViews. Init has to come first, since it stores the manager and the unit ids and sets
 * started_, without which LoadAd returns at once. The service's initialised event then loads the
 * app-open format, while the other formats get their view from their first LoadAd. Lookups go
 * through GetAdView, whose null result turns show and hide into no-ops and readiness into false.
 */
#include "framework/ads/MediationModule.h"

#include "framework/ads/AOAView.h"
#include "framework/ads/AdManager.h"
#include "framework/ads/BannerView.h"
#include "framework/ads/InterstitialView.h"
#include "framework/ads/MRECView.h"
#include "framework/ads/RewardView.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace framework {

void MediationModule::Init(AdManager* _adManger, const std::map<AdsType, std::string>& androidUnitIds,
                           const std::map<AdsType, std::string>& iosUnitIds,
                           const std::vector<std::string>& others) {
    adManger = _adManger;
    // Views from an earlier Init were built with the earlier unit ids, so they are dropped and
    // made again on request.
    adsViews.clear();
    adsUnitIds = engine::Services::Device().isIOS() ? iosUnitIds : androidUnitIds;
    if (others.empty() || others[0].empty()) {
        engine::Debug::LogError("MediationModule: the ads configuration has no SDK key; ads stay off");
        return;
    }
    // Set before Initialize, and the handler is added before it too, so an initialised event
    // raised during that call is heard and its LoadAd passes the started_ check.
    started_ = true;
    engine::AdsService& service = engine::Services::Ads();
    service.onInitialized.Add(
        lifetime_.Guard([this](const engine::AdsSdkConfiguration&) { OnSdkInitialized(); }));
    service.Initialize(others[0]);
}

void MediationModule::OnSdkInitialized() {
    if (AdManager* manager = adManger.get(); manager && manager->adsConfig.isTestAds)
        engine::Services::Ads().ShowMediationDebugger();
    LoadAd(AdsType::AppOpen);
}

void MediationModule::Update() {
    // Only these three formats are polled for loading; for the MREC, CheckLoad does nothing.
    for (AdsType type : {AdsType::AppOpen, AdsType::Interstitial, AdsType::Rewarded})
        if (IAdsView* view = GetAdView(type)) view->CheckLoad();
}

void MediationModule::UpdateBannerPosition() {
    // The cast holds because MakeView stores nothing but a BannerView under Banner; changing that
    // class there means changing it here.
    if (auto* banner = static_cast<BannerView*>(GetAdView(AdsType::Banner))) banner->UpdatePosition();
}

void MediationModule::UpdateMRECPosition() {
    if (auto* mrec = static_cast<MRECView*>(GetAdView(AdsType::MREC))) mrec->UpdatePosition();
}

bool MediationModule::IsLoaded(AdsType type) {
    IAdsView* view = GetAdView(type);
    return view && view->IsAdsLoaded();
}

std::unique_ptr<IAdsView> MediationModule::MakeView(AdsType type, const std::string& unit) {
    AdManager* manager = adManger.get();
    switch (type) {
    case AdsType::Banner:
        return std::make_unique<BannerView>(unit, manager);
    case AdsType::Interstitial:
        return std::make_unique<InterstitialView>(manager, unit);
    case AdsType::Rewarded:
        return std::make_unique<RewardView>(manager, unit);
    case AdsType::AppOpen:
        return std::make_unique<AOAView>(manager, unit);
    case AdsType::MREC:
        return std::make_unique<MRECView>(manager, unit);
    }
    return nullptr;
}

void MediationModule::LoadAd(AdsType type) {
    if (!started_ || !adManger) return;
    // An existing view is reused and asked to load only if it isn't loaded. MRECView always
    // answers false, so it loads on every request.
    if (IAdsView* view = GetAdView(type)) {
        if (!view->IsAdsLoaded()) {
            view->Load();
            engine::Debug::Log(std::string("AdView Null: Start Load Asd +") + AdsTypeName(type));
        } else {
            engine::Debug::Log(std::string("AdView Has+") + AdsTypeName(type));
        }
        return;
    }
    auto unit = adsUnitIds.find(type);
    if (unit == adsUnitIds.end() || unit->second.empty()) {
        engine::Debug::LogError(
            "MediationModule: the ads configuration has no ad unit id for {0}; that format stays off",
            AdsTypeName(type));
        return;
    }
    // MakeView finishes before the map is touched, so a call made from inside the view's
    // constructor does not find the view through GetAdView yet.
    adsViews[type] = MakeView(type, unit->second); // its constructor loads
}

void MediationModule::ShowAds(AdsType type, std::function<void()> _onCallBack, const std::string& placement) {
    if (IAdsView* view = GetAdView(type)) view->Show(std::move(_onCallBack), placement);
}

void MediationModule::Hide(AdsType type) {
    if (IAdsView* view = GetAdView(type)) view->Hide();
}

IAdsView* MediationModule::GetAdView(AdsType type) const {
    auto it = adsViews.find(type);
    return it == adsViews.end() ? nullptr : it->second.get();
}

} // namespace framework
