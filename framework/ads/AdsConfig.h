#pragma once
#include "framework/ads/MRECPos.h"

#include "engine/core/Math.h"
#include "engine/services/ads/AdsService.h"

namespace framework {

// The authored formats, positions and intervals of the ads facade (all seconds are wall-clock seconds).
struct AdsConfig {
    // Opens the service's mediation debugger once the service is initialised.
    bool isTestAds = false;
    // Period of the module's load check; 0 checks every frame.
    float checkLoadAdsInterval = 0;
    // How long a full-screen load may stay outstanding before a new load is allowed.
    float checkReloadAdsInterval = 7;
    engine::AdViewPosition bannerPosition = engine::AdViewPosition::TopLeft;
    bool shouldShowBanner = false;
    bool isAdaptiveBanner = false;
    engine::Color bannerBackgroundColor{0, 0, 0, 0};
    bool shouldShowAppOpen = false;
    float appOpenAdsInterval = 0; // authored, read by nothing
    bool shouldShowMREC = false;
    MRECPos mrecPosition = MRECPos::TopCenter;
    bool shouldShowInter = false;
    // Minimum time after the last interstitial and after the last rewarded ad.
    float interAdsIntervalTime = 0;
    float interAfterRewardTime = 0; // authored, read by nothing
    // Loads interstitials even with shouldShowInter off, for the rewarded fallback.
    bool isShowInterWhenNoReward = false;
    // Development switch: every fake flag goes on at start (no banner, interstitial or app-open requests
    // through Show; rewarded requests pay at once).
    bool isDevelopment = false;
};

} // namespace framework
