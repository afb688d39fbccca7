#pragma once
#include "engine/services/FakeScript.h"
#include "engine/services/ads/AdsService.h"

#include <set>
#include <string>
#include <utility>

namespace engine {

// The ad-mediation service for tests. Every call is recorded in `script` (formats and positions by name)
// and the calls that start work answer as scripted:
// - Initialize: success sets initialised and raises onInitialized with `configuration`; failure: nothing.
// - LoadAd: success makes the ad ready and raises onLoaded; failure raises onLoadFailed with the error.
// - ShowAd (the ad is consumed by the call): success raises onDisplayed, onRevenuePaid, for rewarded ads
//   onReceivedReward, then onHidden, all on the answering frame. Variants: "no-reward" leaves the reward
//   out, "reward-after-hidden" raises it after onHidden, "no-revenue" leaves the revenue out. Failure
//   raises onDisplayFailed.
// - CreateBanner, CreateMRec, CreateMRecAt: success raises that view's onLoaded, failure onLoadFailed.
// Other sequences: script.Later([&] { ads.rewarded.onHidden.Invoke(unit, ads.adInfo); }).
class FakeAdsService final : public AdsService {
public:
    mutable FakeScript script;
    AdsSdkConfiguration configuration{"US"};
    float screenDensity = 2.625f;
    // The record every callback carries (unit id, format and placement are filled in per call).
    AdInfo adInfo{"Fake Network", "", "", "fake-creative", 0.01, ""};

    void Initialize(const std::string& sdkKey) override;
    bool IsInitialized() const override { return initialized_; }
    void LoadAd(AdFormat format, const std::string& adUnitId) override;
    bool IsAdReady(AdFormat format, const std::string& adUnitId) const override;
    void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement,
                const std::string& customData) override;
    void CreateBanner(const std::string& adUnitId, AdViewPosition position) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, const Color& color) override;
    void ShowBanner(const std::string& adUnitId) override { script.Call("ShowBanner", adUnitId); }
    void HideBanner(const std::string& adUnitId) override { script.Call("HideBanner", adUnitId); }
    void UpdateBannerPosition(const std::string& adUnitId, AdViewPosition position) override;
    void CreateMRec(const std::string& adUnitId, AdViewPosition position) override;
    void CreateMRecAt(const std::string& adUnitId, float x, float y) override;
    void ShowMRec(const std::string& adUnitId) override { script.Call("ShowMRec", adUnitId); }
    void HideMRec(const std::string& adUnitId) override { script.Call("HideMRec", adUnitId); }
    void UpdateMRecPosition(const std::string& adUnitId, AdViewPosition position) override;
    void UpdateMRecPositionAt(const std::string& adUnitId, float x, float y) override;
    float ScreenDensity() const override;
    std::string CountryCode() const override;
    void ShowMediationDebugger() override { script.Call("ShowMediationDebugger"); }

    // Makes an ad ready (or not) without a load.
    void SetReady(AdFormat format, const std::string& adUnitId, bool ready);
    // The record a callback for this ad carries.
    AdInfo InfoFor(AdFormat format, const std::string& adUnitId, const std::string& placement = "") const;

private:
    void AnswerViewLoad(const Reply& reply, AdFormat format, const std::string& unit);

    bool initialized_ = false;
    std::set<std::pair<AdFormat, std::string>> ready_;
};

} // namespace engine
