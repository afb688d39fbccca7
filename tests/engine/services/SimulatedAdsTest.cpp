/*
 * Drives the simulated ads service through loads, shows, banners and initialisation on the Harness
 * clock, and checks the callbacks it raises and the state it offers for drawing. A Harness must
 * exist first, since it supplies the services that the helpers look up. In most tests a Recorder
 * turns the callbacks of one format into a list of words, an ad is loaded, and frames are stepped
 * through the ad's countdown. Durations are read from the service's own timings, so the tests keep
 * working when those change.
 */
#include "engine/services/Services.h"
#include "engine/services/ads/SimulatedAdsService.h"
#include "engine/services/network/SimulatedNetworkService.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using engine::testing::Harness;

namespace {

// Records the callbacks of one full-screen format as text, in arrival order.
struct Recorder {
    std::vector<std::string> seen;
    // The handlers capture `this`, so a Recorder must stay where it was built for as long as
    // frames run; the tests keep it as a local and never copy it. Handlers are added before the
    // load so that "loaded" is part of the list.
    explicit Recorder(FullScreenAdCallbacks& cb) {
        cb.onLoaded.Add([this](const std::string&, const AdInfo&) { seen.push_back("loaded"); });
        cb.onLoadFailed.Add([this](const std::string&, const ServiceError& e) {
            seen.push_back("load failed " + std::to_string(e.code));
        });
        cb.onDisplayed.Add([this](const std::string&, const AdInfo&) { seen.push_back("displayed"); });
        cb.onDisplayFailed.Add([this](const std::string&, const ServiceError& e, const AdInfo&) {
            seen.push_back("display failed " + std::to_string(e.code));
        });
        cb.onRevenuePaid.Add([this](const std::string&, const AdInfo& i) {
            // Only the sign of the revenue is kept, so the expected lists do not depend on the
            // amount the service makes up.
            seen.push_back("revenue " + i.placement + (i.revenue > 0 ? " paid" : " free"));
        });
        cb.onReceivedReward.Add(
            [this](const std::string&, const AdReward&, const AdInfo&) { seen.push_back("reward"); });
        cb.onHidden.Add([this](const std::string&, const AdInfo&) { seen.push_back("hidden"); });
    }
};

// Looks the service up on every call instead of keeping a reference, so it follows the Harness of
// the current test. The pointer is not checked: the simulated ads service must be the one
// installed.
SimulatedAdsService& Ads() {
    return *Services::As<SimulatedAdsService>();
}

void LoadRewarded(Harness& h) {
    Ads().LoadAd(AdFormat::Rewarded, "reward-unit");
    h.StepSeconds(Ads().timings.load);
    // A failed ASSERT leaves this helper but not the test that called it, which then goes on
    // without an ad.
    ASSERT_TRUE(Ads().IsAdReady(AdFormat::Rewarded, "reward-unit"));
}

} // namespace

TEST(SimulatedAds, ARewardedShowRunsItsCountdownThenPaysAndCloses) {
    Harness h;
    Recorder r(Services::Ads().rewarded);
    LoadRewarded(h);
    Ads().ShowAd(AdFormat::Rewarded, "reward-unit", "reward_double", "");
    EXPECT_FALSE(Ads().IsAdReady(AdFormat::Rewarded, "reward-unit"));

    // A copy taken before any frame has run: the overlay is up as soon as ShowAd returns, with the
    // full countdown left. Later checks ask for a new one.
    FullScreenAdOverlay o = Ads().fullScreen();
    EXPECT_TRUE(o.showing);
    EXPECT_EQ(o.format, AdFormat::Rewarded);
    EXPECT_EQ(o.placement, "reward_double");
    EXPECT_DOUBLE_EQ(o.remaining, Ads().timings.rewarded);
    EXPECT_FALSE(o.closable);

    h.StepSeconds(2);
    EXPECT_NEAR(Ads().fullScreen().remaining, Ads().timings.rewarded - 2, 1e-6);
    // Revenue is reported when the ad comes up, long before it is closed, so a player who leaves
    // early has still been paid for.
    EXPECT_EQ(r.seen, (std::vector<std::string>{"loaded", "displayed", "revenue reward_double paid"}));

    // Steps exactly the rest of the countdown. With autoClose left on, the ad closes itself on
    // reaching zero, and the reward comes before "hidden".
    h.StepSeconds(Ads().timings.rewarded - 2);
    EXPECT_FALSE(Ads().fullScreen().showing);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"loaded", "displayed", "revenue reward_double paid", "reward",
                                                "hidden"}));
}

TEST(SimulatedAds, TheNextShowOutcomeSwitchDecidesOnceThenFallsBack) {
    struct Case {
        AdShowOutcome outcome;
        std::vector<std::string> seen;
    };
    // NoReward is still a full show with revenue, just without "reward". Fail never gets as far as
    // "displayed", so it brings neither revenue nor "hidden".
    const Case cases[] = {
        {AdShowOutcome::NoReward, {"loaded", "displayed", "revenue  paid", "hidden"}},
        {AdShowOutcome::Fail, {"loaded", "display failed -4205"}},
    };
    for (const Case& c : cases) {
        Harness h;
        Recorder r(Services::Ads().rewarded);
        LoadRewarded(h);
        Ads().SetNextShowOutcome(c.outcome);
        Ads().ShowAd(AdFormat::Rewarded, "reward-unit", "", "");
        // A little beyond the countdown, so that the show has surely ended before the list is
        // compared.
        h.StepSeconds(Ads().timings.rewarded + 0.1);
        EXPECT_EQ(r.seen, c.seen);
        // The switch holds for one show; after it the service is back at Reward by itself.
        EXPECT_EQ(Ads().nextShowOutcome(), AdShowOutcome::Reward);
    }
}

TEST(SimulatedAds, InAWindowThePlayerClosesTheAdAndAnEarlyCloseEarnsNothing) {
    Harness h;
    // Without automatic closing the overlay stays up after its countdown until CloseFullScreenAd
    // is called.
    Ads().autoClose = false;
    Recorder r(Services::Ads().rewarded);
    LoadRewarded(h);
    Ads().ShowAd(AdFormat::Rewarded, "reward-unit", "", "");
    h.StepSeconds(Ads().timings.rewarded + 1);
    EXPECT_TRUE(Ads().fullScreen().closable) << "waits for the close button";
    Ads().CloseFullScreenAd();
    h.Step();
    EXPECT_EQ(r.seen.back(), "hidden");
    // The reward is in place before "hidden", so the last two entries are checked from the end
    // backwards.
    EXPECT_EQ(r.seen[r.seen.size() - 2], "reward");

    r.seen.clear();
    LoadRewarded(h);
    Ads().ShowAd(AdFormat::Rewarded, "reward-unit", "", "");
    // One second is short of the countdown. Closing now ends the show without "reward", though the
    // revenue already came at the start.
    h.StepSeconds(1);
    Ads().CloseFullScreenAd();
    h.Step();
    EXPECT_EQ(r.seen, (std::vector<std::string>{"loaded", "displayed", "revenue  paid", "hidden"}));
}

TEST(SimulatedAds, ShowsThatCannotHappenFailToDisplay) {
    Harness h;
    Recorder r(Services::Ads().interstitial);
    Ads().ShowAd(AdFormat::Interstitial, "inter", "", ""); // nothing loaded
    h.Step();
    // A show without a loaded ad gives one failure and no "displayed"; code waiting for "hidden"
    // would wait in vain.
    EXPECT_EQ(r.seen, (std::vector<std::string>{"display failed -24"}));

    auto& net = *Services::As<SimulatedNetworkService>();
    // The ads service follows the simulated network, so taking that offline is enough to make a
    // load fail.
    net.SetReachability(NetworkReachability::NotReachable);
    r.seen.clear();
    Ads().LoadAd(AdFormat::Interstitial, "inter");
    h.StepSeconds(1);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"load failed -1009"}));
    EXPECT_FALSE(Ads().IsAdReady(AdFormat::Interstitial, "inter"));
}

TEST(SimulatedAds, BannerAndMrecStateIsThereForTheRenderer) {
    Harness h;
    int bannerRevenue = 0;
    Services::Ads().banner.onRevenuePaid.Add([&](const std::string&, const AdInfo&) { ++bannerRevenue; });
    auto& ads = Ads();
    ads.CreateBanner("banner-unit", AdViewPosition::BottomCenter);
    ads.SetBannerBackgroundColor("banner-unit", Color(0, 0, 0, 1));
    ads.SetBannerExtraParameter("banner-unit", "adaptive_banner", "true");
    ads.ShowBanner("banner-unit");
    // CreateBanner starts the load by itself, and ShowBanner only makes the banner visible; there
    // is nothing to draw until the load time has passed.
    EXPECT_FALSE(ads.bannerView().loaded);
    h.StepSeconds(ads.timings.load + 0.05);
    EXPECT_TRUE(ads.bannerView().loaded);
    EXPECT_TRUE(ads.bannerView().visible);
    EXPECT_EQ(ads.bannerView().position, AdViewPosition::BottomCenter);
    EXPECT_EQ(ads.bannerView().extras.at("adaptive_banner"), "true");
    EXPECT_EQ(bannerRevenue, 1);
    ads.HideBanner("banner-unit");
    // Hiding and showing again needs no new load, yet counts as a new impression: 1 from the first
    // sight plus 1 from this one makes 2.
    ads.ShowBanner("banner-unit");
    h.Step();
    EXPECT_EQ(bannerRevenue, 2) << "each time it comes into sight";
    // Calls are matched by unit id, so hiding an unknown unit leaves the shown banner alone.
    ads.HideBanner("another-unit");
    EXPECT_TRUE(ads.bannerView().visible);

    ads.CreateMRecAt("mrec-unit", 158.5f, 240.7f);
    EXPECT_TRUE(ads.mrecView().atPoint);
    EXPECT_FLOAT_EQ(ads.mrecView().x, 158.5f);
    // A view is placed either at a point or at a named position; choosing a position clears
    // `atPoint`, which tells the renderer which of the two to use.
    ads.UpdateMRecPosition("mrec-unit", AdViewPosition::TopCenter);
    EXPECT_FALSE(ads.mrecView().atPoint);
    EXPECT_EQ(ads.mrecView().position, AdViewPosition::TopCenter);
}

TEST(SimulatedAds, InitialisesWithTheDeviceCountryAndNeverLogsKeysOrUnits) {
    Harness h;
    std::string country;
    Services::Ads().onInitialized.Add([&](const AdsSdkConfiguration& c) { country = c.countryCode; });
    auto& ads = Ads();
    EXPECT_EQ(ads.CountryCode(), "");
    ads.Initialize("SECRET-SDK-KEY");
    ads.ShowMediationDebugger();
    ads.LoadAd(AdFormat::Interstitial, "SECRET-UNIT");
    ads.CreateBanner("SECRET-BANNER", AdViewPosition::TopLeft);
    h.StepSeconds(1);
    // Shown twice on purpose: the first call uses up the loaded ad and the second finds none, so
    // that both paths have run before the log is searched.
    ads.ShowAd(AdFormat::Interstitial, "SECRET-UNIT", "home_item", "");
    ads.ShowAd(AdFormat::Interstitial, "SECRET-UNIT", "home_item", "");
    h.StepSeconds(5);
    EXPECT_EQ(country, "US");
    EXPECT_EQ(ads.CountryCode(), "US");
    // Density is the screen's dots per inch over Android's base of 160: 420 / 160 = 2.625.
    EXPECT_FLOAT_EQ(ads.ScreenDensity(), 420.f / 160.f);
    EXPECT_TRUE(ads.debuggerShown());
    // Without a single log line the loop below would pass without having checked anything.
    EXPECT_GT(h.Logs().size(), 0u);
    for (const LogLine& l : h.Logs())
        EXPECT_EQ(l.text.find("SECRET"), std::string::npos) << l.text;
}
