#pragma once
#include "framework/ads/AsdStatus.h"
#include "framework/ads/AdsType.h"
#include "framework/ads/IAdsView.h"
#include "framework/tracking/LifetimeToken.h"

#include "engine/core/Object.h"
#include "engine/services/ads/AdsService.h"

#include <functional>
#include <string>

namespace framework {

class AdManager;

// Base of the full-screen views (interstitial, rewarded, app-open): the load state with its throttle, the
// callback of the ad being shown, and the analytics steps every full-screen format shares. Each view adds
// its handlers to its format's service callbacks once, when it is made; the handlers act on every callback
// of that format.
class AdsCallShow : public IAdsView {
public:
    AdsCallShow(AdManager* adManager, std::string adUnit, AdsType type);

    engine::Ref<AdManager> adManager;
    std::string adUnit;
    // The callback of the ad being shown (interstitial and rewarded). Stored before the service's show
    // call and cleared once it has run, so a repeated notice from the service pays nothing more.
    std::function<void()> onAdsClosed;
    AsdStatus status = AsdStatus::None;
    double lastLoadAds = 0; // wall clock, seconds
    float timeCheckLoad = 7;
    static constexpr const char* place = "placement";
    static constexpr const char* load_interval = "load_interval";

    void CheckLoad() override {
        if (!IsAdsLoaded()) Load();
    }
    void Hide() override {}

    // A load that has not been answered, or an ad that loaded, holds back new loads for timeCheckLoad
    // seconds from the load call.
    bool CanLoadAds();
    // Whole seconds since the last load call, as text.
    std::string ToStringTimeLoad() const;

protected:
    engine::AdsService& Service() const;
    engine::FullScreenAdCallbacks& Callbacks() const;
    bool ServiceReady() const;

    // The steps every full-screen format takes the same way, with its own log line and event.
    void CallLoad(const char* logLine, const char* event);
    void OnLoaded(const char* logLine, const char* event);
    void OnLoadFailed(const char* logLine, const char* event);
    // Asks the service to show the ready ad, keeping `callback` for the close or reward.
    void CallShow(std::function<void()> callback, const std::string& servicePlacement, const char* logLine,
                  const char* event, const std::string& placement);
    // The interstitial and rewarded show: a ready ad goes on screen (the facade's on-screen flag set) with
    // `callback` kept; every request that reaches the view is tracked as `passedLogicEvent`.
    void ShowOnScreen(std::function<void()> callback, const std::string& placement,
                      const std::string& servicePlacement, const char* logLine, const char* callShowEvent,
                      const char* passedLogicEvent);
    // A show that failed: tracked, its callback dropped, the facade's on-screen flag cleared.
    void OnShowFailed(const char* event);
    // Runs the kept callback once; a second notice finds it cleared.
    void RunClosedCallback();
    void ForwardRevenue(const engine::AdInfo& info);
    void SetShowingAds(bool showing);

    AdsType type_;
    LifetimeToken lifetime_;
};

} // namespace framework
