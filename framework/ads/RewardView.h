#pragma once
#include "framework/ads/AdsCallShow.h"

namespace framework {

// The rewarded ad: its callback is the reward, run when the service reports the reward earned (before or
// after the close); a close without the reward runs nothing.
class RewardView final : public AdsCallShow {
public:
    RewardView(AdManager* adManager, const std::string& adUnit);

    bool IsAdsLoaded() override { return ServiceReady(); }
    void Load() override;
    void Show(std::function<void()> callback, const std::string& placement) override;

private:
    void OnHidden();
};

} // namespace framework
