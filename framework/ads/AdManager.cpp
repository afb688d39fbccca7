/*
 * Decides which ad requests reach the network module and reports the revenue that comes back. Init
 * creates the module and backdates the close times; without a module, requests are still recorded
 * but nothing is shown. Show asks GatedFormat for the format to use, records the verdict and
 * passes on what is left, while ShowInterNow and ShowAdsOpenFirt go straight to the module. The
 * interstitial interval rests on two stored close times, which the Rese... methods set to the
 * current time.
 */
#include "framework/ads/AdManager.h"

#include "framework/ads/AdManagerAsset.h"
#include "framework/ads/AdRequestLog.h"
#include "framework/ads/MediationModule.h"
#include "framework/core/EventManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"

namespace framework {

namespace {
constexpr double kOneDay = 24 * 60 * 60;

double Since(double moment) {
    return AdManager::Now() - moment;
}
} // namespace

// Returns a value only so that a static member's initializer can run it. The registered function
// adds the component and fills it from the asset each time the template is built.
bool AdManager::RegisterTemplate() {
    engine::Templates::Register(AdManager::kTemplateName, [](engine::GameObject& root) {
        AdManagerAsset::Load(AdManagerAsset::DefaultPath(), *root.AddComponent<AdManager>());
    });
    return true;
}

AdManager::AdManager() = default;
AdManager::~AdManager() = default;

double AdManager::Now() {
    return engine::World::Current().wallClock().NowSeconds();
}

// Only raises flags: with isDevelopment off, the authored values stay as they are.
void AdManager::ApplyDevelopmentSwitch() {
    if (adsConfig.isDevelopment) isFakeBanner = isFakeInter = isFakeOpenApp = isFakeReward = true;
}

void AdManager::Init() {
    ApplyDevelopmentSwitch();
    if (adsNetworkConfig.adsModule == AdsModuleType::Mediation)
        _adsModule = std::make_unique<MediationModule>();
    else
        engine::Debug::LogError(
            "AdManager: the ads configuration names a module that does not exist; ads stay off");
    if (_adsModule) _adsModule->Init(this, AndroidUnitId, IOSUnitId, adsNetworkConfig.extras);
    const double now = Now();
    // Backdating both closes by a day lets the first interstitial through at once for any interval
    // up to 86400 seconds.
    lastTimeShowInter = now - kOneDay;
    lastTimeShowReward = now - kOneDay;
    lastTimeCheck = now;
}

void AdManager::Start() {
    // Applied again so that a flag cleared or a configuration changed since Init is still covered.
    ApplyDevelopmentSwitch();
}

void AdManager::Update() {
    // Load checks are spaced by the interval, counted from the end of the previous check since the
    // time is stored after the module's update.
    if (Since(lastTimeCheck) < adsConfig.checkLoadAdsInterval) return;
    if (_adsModule) _adsModule->Update();
    lastTimeCheck = Now();
}

void AdManager::OnApplicationPause(bool paused) {
    // Each return to the foreground asks for an app-open ad; GatedFormat refuses it while
    // isShowingAds is set, so it does not land on top of another full-screen ad.
    if (!paused) Show(AdsType::AppOpen, nullptr, "");
}

// Loads are requested before the banner is shown. App-open is not among them.
void AdManager::InitAdsInGame(bool hasShowBanner) {
    LoadAd(AdsType::Banner);
    LoadAd(AdsType::Interstitial);
    LoadAd(AdsType::Rewarded);
    if (adsConfig.shouldShowMREC) LoadAd(AdsType::MREC);
    if (hasShowBanner) Show(AdsType::Banner, nullptr, "");
}

// The fake flags are not consulted, so a format that is faked for showing can still load.
void AdManager::LoadAd(AdsType adsType) {
    if (_adsModule) _adsModule->LoadAd(adsType);
}

// Banner: off while isFakeBanner. Interstitial: off while isFakeInter or within interAdsIntervalTime of the
// last rewarded or interstitial close. Rewarded: pays at once while isFakeReward; else the rewarded ad, or
// in its place a loaded interstitial (no fake flag, no interval) whose close pays. App-open: off while
// isFakeOpenApp, while app-open ads are off, or while a full-screen ad is on screen. MREC: always.
void AdManager::Show(AdsType adsType, std::function<void()> callback, const std::string& placement) {
    // Handled before the module is looked at, so faked rewards pay even when there is none. The
    // log says false because no ad was requested.
    if (adsType == AdsType::Rewarded && isFakeReward) {
        AdRequestLog::Record("Show", adsType, placement, false);
        if (callback) callback();
        return;
    }
    const std::optional<AdsType> shown = GatedFormat(adsType);
    AdRequestLog::Record("Show", adsType, placement, shown.has_value());
    // A value here implies a module, since GatedFormat returns none without one. A refused request
    // drops its callback without running it.
    if (shown) _adsModule->ShowAds(*shown, std::move(callback), placement);
}

std::optional<AdsType> AdManager::GatedFormat(AdsType adsType) {
    if (!_adsModule) return std::nullopt;
    switch (adsType) {
    case AdsType::Banner:
        if (!isFakeBanner) return AdsType::Banner;
        break;
    case AdsType::Interstitial:
        if (!isFakeInter && CheckTimeShowInter()) return AdsType::Interstitial;
        break;
    case AdsType::Rewarded:
        // The interstitial is chosen without testing that one is loaded, so Show records the
        // request as passed either way. CheckTimeShowInter is not asked, as the ad stands in for a
        // reward.
        return _adsModule->IsLoaded(AdsType::Rewarded) ? AdsType::Rewarded : AdsType::Interstitial;
    case AdsType::AppOpen:
        if (!isFakeOpenApp && adsConfig.shouldShowAppOpen && !isShowingAds) return AdsType::AppOpen;
        break;
    case AdsType::MREC:
        return AdsType::MREC;
    }
    return std::nullopt;
}

void AdManager::ShowRewardedVideo(std::function<void()> complete, std::function<void()> /*skip*/,
                                  const std::string& placement) {
    Show(AdsType::Rewarded, std::move(complete), placement);
}

void AdManager::ShowInterstitialAds(const std::string& placement) {
    Show(AdsType::Interstitial, nullptr, placement);
}

void AdManager::ShowInterNow(const std::string& placement) {
    // The flag recorded tells only whether a module exists, not whether an ad was ready.
    AdRequestLog::Record("ShowInterNow", AdsType::Interstitial, placement, _adsModule != nullptr);
    if (_adsModule) _adsModule->ShowAds(AdsType::Interstitial, nullptr, placement);
}

void AdManager::ShowAdsOpenFirt() {
    AdRequestLog::Record("ShowAdsOpenFirt", AdsType::AppOpen, "", _adsModule != nullptr);
    if (_adsModule) _adsModule->ShowAds(AdsType::AppOpen, nullptr, "");
}

void AdManager::Hide(AdsType adsType) {
    AdRequestLog::Record("Hide", adsType, "", _adsModule != nullptr);
    if (_adsModule) _adsModule->Hide(adsType);
}

bool AdManager::IsLoaded(AdsType adsType) {
    return _adsModule && _adsModule->IsLoaded(adsType);
}

void AdManager::UpdatePositionBanner(engine::AdViewPosition position) {
    // Stored first because the module call carries no position. Without a module the setting is
    // still kept.
    adsConfig.bannerPosition = position;
    if (_adsModule) _adsModule->UpdateBannerPosition();
}

void AdManager::UpdatePositionMREC(MRECPos mrecPosition) {
    adsConfig.mrecPosition = mrecPosition;
    if (_adsModule) _adsModule->UpdateMRECPosition();
}

// An elapsed time exactly equal to the interval passes. A clock moved back makes it negative, so the hold
// lasts until the clock is past the stored close plus the interval again.
bool AdManager::CheckTimeShowInter() const {
    const double interval = adsConfig.interAdsIntervalTime;
    // Both closes must be old enough: with an interval of 30, a reward closed 40 seconds ago and
    // an interstitial closed 20 seconds ago, the answer is no for another 10 seconds.
    return Since(lastTimeShowReward) >= interval && Since(lastTimeShowInter) >= interval;
}

void AdManager::ReseLastShowIntervalInterFromInter() {
    lastTimeShowInter = Now();
}

// A rewarded close holds back interstitials, but rewarded requests themselves are not held by
// either time.
void AdManager::ReseLastShowIntervalInterFromReward() {
    lastTimeShowReward = Now();
}

// Replaces all four flags, including those the development switch raised. Only the banner is taken
// down at once; the others affect later requests, and clearing fakeBanner does not show the banner
// again.
void AdManager::OnFake(bool fakeBanner, bool fakeInter, bool fakeOpenApp, bool fakeReward) {
    isFakeBanner = fakeBanner;
    isFakeInter = fakeInter;
    isFakeOpenApp = fakeOpenApp;
    isFakeReward = fakeReward;
    if (fakeBanner) Hide(AdsType::Banner);
}

void AdManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const engine::AdInfo& impressionData,
                                     AdsType adsType) {
    OnAdsRevPaid(impressionData, adUnitId, adsType);
    // The revenue is passed on as received and labelled USD, with no conversion here.
    const std::vector<engine::AnalyticsParameter> parameters{
        {"ad_platform", kAdPlatform},
        {"ad_source", impressionData.networkName},
        {"ad_unit_name", impressionData.adUnitIdentifier},
        {"ad_format", impressionData.adFormat},
        {"ad_creative", impressionData.creativeIdentifier},
        {"country", engine::Services::Ads().CountryCode()},
        {"value", impressionData.revenue},
        {"currency", "USD"},
    };
    TrackingManager::TrackEvent("custom_ad_impression", parameters);
}

void AdManager::OnAdsRevPaid(const engine::AdInfo& info, const std::string& _unitId, AdsType _adType) {
    // One event object is reused for every report, so all three fields must be set before Raise,
    // and the next report overwrites them.
    adsRevPaidEvent.info = info;
    adsRevPaidEvent.adUnitId = _unitId;
    adsRevPaidEvent.adsType = _adType;
    EventManager::Instance().Raise(adsRevPaidEvent);
}

} // namespace framework
