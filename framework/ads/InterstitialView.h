#pragma once
#include "framework/ads/AdsCallShow.h"

namespace framework {

// The interstitial: loaded when interstitials are on or serve as the rewarded fallback; its callback runs
// when it closes.
class InterstitialView final : public AdsCallShow {
public:
    InterstitialView(AdManager* adManager, const std::string& adUnit);

    bool IsAdsLoaded() override { return ServiceReady(); }
    void Load() override;
    void Show(std::function<void()> callback, const std::string& placement) override;

private:
    void OnHidden();
};

} // namespace framework
