#pragma once
#include "framework/ads/IAdsModule.h"
#include "framework/ads/IAdsView.h"
#include "framework/tracking/LifetimeToken.h"

#include "engine/core/Object.h"

#include <map>
#include <memory>

namespace framework {

// The module over the ad-mediation service: starts the service and keeps one view per format, made on the
// first load request for it (the app-open view when the service reports itself initialised). Requests
// for a format without a view are ignored. Without an SDK key the service is not started and every format
// stays off; a format without an ad unit id stays off. Neither is ever written to the log.
class MediationModule final : public IAdsModule {
public:
    void Init(AdManager* _adManger, const std::map<AdsType, std::string>& androidUnitIds,
              const std::map<AdsType, std::string>& iosUnitIds,
              const std::vector<std::string>& others) override;
    void Update() override;
    void UpdateBannerPosition() override;
    void UpdateMRECPosition() override;
    bool IsLoaded(AdsType type) override;
    void LoadAd(AdsType type) override;
    void ShowAds(AdsType type, std::function<void()> _onCallBack, const std::string& placement) override;
    void Hide(AdsType type) override;

    IAdsView* GetAdView(AdsType type) const;

private:
    void OnSdkInitialized();
    std::unique_ptr<IAdsView> MakeView(AdsType type, const std::string& unit);

    engine::Ref<AdManager> adManger;
    std::map<AdsType, std::string> adsUnitIds;
    std::map<AdsType, std::unique_ptr<IAdsView>> adsViews;
    bool started_ = false;
    LifetimeToken lifetime_;
};

} // namespace framework
