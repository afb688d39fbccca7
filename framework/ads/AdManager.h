#pragma once
#include "framework/ads/AdsConfig.h"
#include "framework/ads/AdsNetworkConfig.h"
#include "framework/ads/AdsRevPaidEvent.h"
#include "framework/ads/AdsType.h"
#include "framework/ads/IAdsModule.h"
#include "framework/core/Singleton.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace framework {

// The ads facade: game code asks it to load, show, hide or place a format, with a placement string that
// names the spot that asked. It applies the global rules (formats switched off, the minimum time between
// full-screen ads, the rewarded-to-interstitial fallback) and hands what survives to the ad-network module.
// Every paid impression becomes an AdsRevPaidEvent on the bus and a "custom_ad_impression" event.
// Times are the engine's wall clock in seconds.
class AdManager : public SerializedSingleton<AdManager> {
public:
    static constexpr SingletonAttribute singletonAttribute{"AdManger", true};
    static constexpr const char* kTemplateName = "AdManger";
    // Registers the template under kTemplateName. Every program that includes this header runs it, so the
    // template exists before any scene asks for it by name.
    static bool RegisterTemplate();
    static inline const bool templateRegistered = RegisterTemplate();
    // The "ad_platform" value of every impression report.
    static constexpr const char* kAdPlatform = "mediation";

    AdManager();
    ~AdManager() override;

    // --- authored ---
    bool isFakeBanner = false;
    bool isFakeInter = false;
    bool isFakeOpenApp = false;
    bool isFakeReward = false;
    AdsNetworkConfig adsNetworkConfig;
    AdsConfig adsConfig;
    // Ad unit ids per format (secrets: never logged).
    std::map<AdsType, std::string> AndroidUnitId;
    std::map<AdsType, std::string> IOSUnitId;
    std::map<AdsType, std::string>& IosUnitId() { return IOSUnitId; }

    // --- run time ---
    double lastTimeShowInter = 0;  // when the last interstitial closed
    double lastTimeShowReward = 0; // when the last rewarded ad closed
    double lastTimeCheck = 0;      // when the module's load check last ran
    bool isShowingAds = false;     // an interstitial or rewarded ad is on screen
    AdsRevPaidEvent adsRevPaidEvent;

    IAdsModule* adsModule() const { return _adsModule.get(); }

    void InitAdsInGame(bool hasShowBanner);
    void LoadAd(AdsType adsType);
    // The gated show; `callback` may be empty (see the rules per format in the .cpp).
    void Show(AdsType adsType, std::function<void()> callback, const std::string& placement);
    void ShowRewardedVideo(std::function<void()> complete, std::function<void()> skip,
                           const std::string& placement);
    void ShowInterstitialAds(const std::string& placement);
    // An interstitial now: no fake flag, no interval.
    void ShowInterNow(const std::string& placement);
    // The app-open ad of the boot: no fake flag and no on-screen test.
    void ShowAdsOpenFirt();
    void Hide(AdsType adsType);
    bool IsLoaded(AdsType adsType);
    void UpdatePositionBanner(engine::AdViewPosition position);
    void UpdatePositionMREC(MRECPos mrecPosition);
    // Both interval tests of Show(Interstitial).
    bool CheckTimeShowInter() const;
    void ReseLastShowIntervalInterFromInter();
    void ReseLastShowIntervalInterFromReward();
    void IsShowingAds(bool ishowing) { isShowingAds = ishowing; }
    void OnFake(bool fakeBanner, bool fakeInter, bool fakeOpenApp, bool fakeReward);
    // A revenue report from a view: the bus event first (its listeners run before the analytics call).
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const engine::AdInfo& impressionData,
                              AdsType adsType);
    void OnAdsRevPaid(const engine::AdInfo& info, const std::string& _unitId, AdsType _adType);

    static double Now();

protected:
    void Init() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void ApplyDevelopmentSwitch();
    // The format Show hands to the module under the rules, or none.
    std::optional<AdsType> GatedFormat(AdsType adsType);

    std::unique_ptr<IAdsModule> _adsModule;
};

} // namespace framework
