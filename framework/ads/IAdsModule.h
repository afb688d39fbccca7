/*
 * Contract between the ads facade and a network module: load, show, hide and readiness calls name
 * a format by AdsType, while the unit ids of both platforms arrive together in Init.
 */
#pragma once
#include "framework/ads/AdsType.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace framework {

class AdManager;

// An ad-network module behind the ads facade.
class IAdsModule {
public:
    virtual ~IAdsModule() = default;
    // MediationModule takes others[0] as the SDK key and returns before starting the service when
    // it is missing.
    virtual void Init(AdManager* _adManger, const std::map<AdsType, std::string>& androidUnitIds,
                      const std::map<AdsType, std::string>& iosUnitIds,
                      const std::vector<std::string>& others) = 0;
    virtual void Update() = 0;
    virtual void UpdateBannerPosition() = 0;
    virtual void UpdateMRECPosition() = 0;
    virtual bool IsLoaded(AdsType type) = 0;
    virtual void LoadAd(AdsType type) = 0;
    virtual void ShowAds(AdsType type, std::function<void()> _onCallBack, const std::string& placement) = 0;
    virtual void Hide(AdsType type) = 0;
};

} // namespace framework
