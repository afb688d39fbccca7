#pragma once
#include "framework/ads/AdManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/services/Services.h"
#include "engine/services/ads/FakeAdsService.h"
#include "engine/services/analytics/FakeAnalyticsService.h"
#include "engine/services/device/FakeDeviceService.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace adstest {

using namespace engine;
using framework::AdManager;
using framework::AdsType;

inline constexpr const char* kSdkKey = "secret-sdk-key";
inline const std::map<AdsType, std::string> kUnits{{AdsType::Banner, "banner-unit"},
                                                   {AdsType::Interstitial, "inter-unit"},
                                                   {AdsType::Rewarded, "reward-unit"},
                                                   {AdsType::AppOpen, "aoa-unit"},
                                                   {AdsType::MREC, "mrec-unit"}};

// The authored manager: every format on, a 30 s interstitial interval, a load check every 5 s.
inline void Author(AdManager& m) {
    m.adsNetworkConfig.extras = {kSdkKey};
    m.AndroidUnitId = kUnits;
    m.adsConfig.shouldShowBanner = m.adsConfig.shouldShowInter = true;
    m.adsConfig.shouldShowAppOpen = m.adsConfig.shouldShowMREC = true;
    m.adsConfig.interAdsIntervalTime = 30;
    m.adsConfig.checkLoadAdsInterval = 5;
}

// The facade over the fake services: tracking ready, the mediation service initialised, the wall clock
// following the frames from a fixed date. Every test also checks that no secret reached the log.
class AdsTest : public ::testing::Test {
protected:
    // Frames of 1/64 s keep the wall clock's sums exact, so "exactly 30 s later" is exact.
    static engine::testing::HarnessOptions Options() {
        engine::testing::HarnessOptions o;
        o.frameStep = 1.0 / 64;
        return o;
    }
    engine::testing::Harness h{Options()};
    FakeAdsService& ads = Services::Install(std::make_unique<FakeAdsService>());
    FakeAnalyticsService& analytics = Services::Install(std::make_unique<FakeAnalyticsService>());
    FakeDeviceService& device = Services::Install(std::make_unique<FakeDeviceService>());
    AdManager* manager = nullptr;

    void SetUp() override {
        using namespace std::chrono;
        h.world().wallClock().SetNowFollowingFrames(system_clock::time_point(seconds(1'800'000'000)));
        Instantiate(framework::TrackingManager::kTemplateName);
        h.Step();
    }
    void TearDown() override {
        framework::TrackingManager::SetEnableUserDataCollected(true);
        for (const LogLine& line : h.Logs()) {
            EXPECT_EQ(line.text.find(kSdkKey), std::string::npos) << line.text;
            for (const auto& [type, unit] : kUnits)
                EXPECT_EQ(line.text.find(unit), std::string::npos) << line.text;
        }
    }

    // Builds the manager from `edit` applied after Author, then lets the service report itself initialised.
    AdManager* Make(const std::function<void(AdManager&)>& edit = nullptr) {
        Templates::Register("TestAdManager", [edit](GameObject& root) {
            AdManager* m = root.AddComponent<AdManager>();
            Author(*m);
            if (edit) edit(*m);
        });
        GameObject* go = Instantiate("TestAdManager");
        manager = go ? go->GetComponent<AdManager>() : nullptr;
        h.Step(2);
        return manager;
    }
    // Made, with banner, interstitial and rewarded (and MREC) loaded.
    AdManager* MakeInGame(const std::function<void(AdManager&)>& edit = nullptr) {
        Make(edit);
        manager->InitAdsInGame(true);
        h.Step();
        return manager;
    }

    static double Now() { return AdManager::Now(); }
    void SetClock(double t) { h.AdvanceWallClock(t - Now()); }

    int Shows(AdFormat format) const {
        int n = 0;
        for (const FakeCall& c : ads.script.CallsTo("ShowAd"))
            n += c.args[0] == AdFormatName(format) ? 1 : 0;
        return n;
    }
    int Loads(AdFormat format) const {
        int n = 0;
        for (const FakeCall& c : ads.script.CallsTo("LoadAd"))
            n += c.args[0] == AdFormatName(format) ? 1 : 0;
        return n;
    }
    // "name" or "name(p=v,...)" for every event whose name starts with `prefix`, oldest first.
    std::vector<std::string> Events(std::string_view prefix = "") const {
        std::vector<std::string> out;
        for (const AnalyticsRecord& r : analytics.records) {
            if (r.kind != AnalyticsRecord::Kind::Event || r.name.rfind(prefix, 0) != 0) continue;
            std::string s = r.name;
            for (std::size_t i = 0; i < r.parameters.size(); ++i)
                s += (i ? "," : "(") + r.parameters[i].name + "=" + r.parameters[i].ValueText();
            out.push_back(r.parameters.empty() ? s : s + ")");
        }
        return out;
    }
    // Shows an interstitial and lets it close; returns the close time.
    double ShowAndCloseInterstitial() {
        manager->ShowInterNow("test");
        h.Step();
        return manager->lastTimeShowInter;
    }
};

} // namespace adstest
