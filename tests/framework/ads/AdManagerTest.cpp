/*
 * Drives the ad manager through fake ad and analytics services and checks which requests become
 * shown ads, which callbacks pay, and what a revenue report leaves behind. Most tests use the
 * AdsTest fixture: MakeInGame builds a loaded manager, SetClock moves the wall clock, and Step
 * runs the frames in which the fake service reports back. Scripting a call as Never keeps that
 * report away, so a test can hold an ad on screen and close it by invoking onHidden itself. Call
 * counts add up over a whole test, so several checks compare against an earlier count.
 */
#include "tests/framework/ads/AdsFixture.h"

#include "framework/core/EventManager.h"

#include "engine/services/analytics/AnalyticsCollection.h"

using namespace adstest;

namespace {

// Counts the bus's revenue events and the analytics records that existed when each was raised.
struct RevenueListener {
    // Runs parallel to recordsAtRaise: entry i of both vectors comes from the same event.
    std::vector<framework::AdsRevPaidEvent> seen;
    // The number of records at the moment of the event, which is also the index of the first
    // record written after it.
    std::vector<std::size_t> recordsAtRaise;
    const FakeAnalyticsService* analytics = nullptr;
    explicit RevenueListener(const FakeAnalyticsService& a) : analytics(&a) {
        // The bus keeps this object's address, so the listener must stay where it was built until
        // its destructor runs.
        framework::EventManager::Instance().AddListener(this, &RevenueListener::On);
    }
    // The bus is a process-wide singleton and outlives the test's local listener, so the same
    // object and method pair is taken off here.
    ~RevenueListener() { framework::EventManager::Instance().RemoveListener(this, &RevenueListener::On); }
    void On(const framework::AdsRevPaidEvent& e) {
        seen.push_back(e);
        recordsAtRaise.push_back(analytics->records.size());
    }
};

} // namespace

// Author sets the interval to 30 s. At 29 s after a close the request is held and at exactly 30 s
// it passes, so the bound is inclusive. A rewarded ad's close starts the same wait as an
// interstitial's.
TEST_F(AdsTest, InterstitialIntervalCountsFromTheLastFullScreenClose) {
    MakeInGame();
    struct Case {
        const char* closedBy;
        double after;
        bool shown;
    };
    const Case cases[] = {{"interstitial", 29, false},
                          {"interstitial", 30, true},
                          {"rewarded", 29, false},
                          {"rewarded", 30, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.closedBy) + " +" + std::to_string(c.after));
        double closed = 0;
        if (std::string(c.closedBy) == "interstitial") {
            closed = ShowAndCloseInterstitial();
        } else {
            // The unit is made ready again for each case, since earlier cases have already shown
            // ads.
            ads.SetReady(AdFormat::Rewarded, "reward-unit", true);
            manager->Show(AdsType::Rewarded, nullptr, "reward_double");
            // The close is reported during this frame, so the close time is read only afterwards.
            h.Step();
            closed = manager->lastTimeShowReward;
        }
        // With an ad ready, the interval is the only thing left that can hold the request back.
        ads.SetReady(AdFormat::Interstitial, "inter-unit", true);
        SetClock(closed + c.after);
        // Earlier cases and the helper's own ShowInterNow count as shows too, so only the
        // difference belongs to this request.
        const int before = Shows(AdFormat::Interstitial);
        manager->Show(AdsType::Interstitial, nullptr, "lose");
        EXPECT_EQ(Shows(AdFormat::Interstitial) - before, c.shown ? 1 : 0);
        // Lets an interstitial that was shown close before the next case starts.
        h.Step();
        SetClock(Now() + 60); // the next case starts clear of every interval
    }
}

// A clock set back must not open the interval early. The requests come at 100 s and 69 s before
// the recorded close and are both held. The second would pass if the wait restarted when the clock
// jumped, because 31 s have gone by since the first.
TEST_F(AdsTest, InterstitialStaysHeldWhileTheClockIsBehindTheLastClose) {
    MakeInGame();
    const double closed = ShowAndCloseInterstitial();
    ads.SetReady(AdFormat::Interstitial, "inter-unit", true);
    SetClock(closed - 100);
    manager->Show(AdsType::Interstitial, nullptr, "lose");
    SetClock(closed - 100 + 31); // 31 s of play later, still behind the close
    manager->Show(AdsType::Interstitial, nullptr, "lose");
    // The single show is the one made by ShowAndCloseInterstitial.
    EXPECT_EQ(Shows(AdFormat::Interstitial), 1);
    SetClock(closed + 30);
    manager->Show(AdsType::Interstitial, nullptr, "lose");
    EXPECT_EQ(Shows(AdFormat::Interstitial), 2);
}

// A plain interstitial request would be stopped here twice, by isFakeInter and by the interval.
// The fallback for a missing rewarded ad ignores both and hands the reward callback to the
// interstitial's close.
TEST_F(AdsTest, RewardedFallsBackToALoadedInterstitialPastTheFakeFlagAndTheInterval) {
    MakeInGame([](AdManager& m) { m.isFakeInter = true; });
    ShowAndCloseInterstitial(); // the interval now holds interstitials back
    ads.SetReady(AdFormat::Rewarded, "reward-unit", false);
    ads.SetReady(AdFormat::Interstitial, "inter-unit", true);
    // Without a reply the fallback interstitial stays open, which separates showing it from paying
    // for it.
    ads.script.Script("ShowAd", Reply::Never());
    int paid = 0;
    manager->Show(
        AdsType::Rewarded, [&] { ++paid; }, "reward_double");
    // One show from the helper and one from the fallback.
    ASSERT_EQ(Shows(AdFormat::Interstitial), 2);
    EXPECT_EQ(Shows(AdFormat::Rewarded), 0);
    h.Step(3);
    EXPECT_EQ(paid, 0) << "the reward waits for the interstitial's close";
    // Closing the ad by hand is what releases the reward.
    ads.interstitial.onHidden.Invoke("inter-unit", ads.InfoFor(AdFormat::Interstitial, "inter-unit"));
    EXPECT_EQ(paid, 1);

    // With neither ad ready nothing is shown and nothing is paid.
    ads.SetReady(AdFormat::Interstitial, "inter-unit", false);
    manager->Show(
        AdsType::Rewarded, [&] { ++paid; }, "reward_double");
    h.Step();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Shows(AdFormat::Interstitial), 2);
}

// No frame runs between the requests and the checks, so the callback must run inside the call
// itself. A null callback is accepted.
TEST_F(AdsTest, FakeRewardPaysInsideShowAndShowsNothing) {
    MakeInGame([](AdManager& m) { m.isFakeReward = true; });
    int paid = 0;
    manager->Show(
        AdsType::Rewarded, [&] { ++paid; }, "reward_double");
    EXPECT_EQ(paid, 1);
    manager->Show(AdsType::Rewarded, nullptr, "reward_double");
    // The second callback would add 100, so a total of 2 also proves that it did not run: 1 from
    // the first request, 0 from the null one and 1 from here.
    manager->ShowRewardedVideo([&] { ++paid; }, [&] { paid += 100; }, "skip");
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(ads.script.CallCount("ShowAd"), 0);
}

// The switch is set before the manager starts and turns on all four fake flags. Show then sends
// nothing to the service, while ShowInterNow and ShowAdsOpenFirt do not look at the flags.
TEST_F(AdsTest, TheDevelopmentSwitchFakesEveryFormatButTheDirectCalls) {
    MakeInGame([](AdManager& m) { m.adsConfig.isDevelopment = true; });
    EXPECT_TRUE(manager->isFakeBanner && manager->isFakeInter && manager->isFakeOpenApp &&
                manager->isFakeReward);
    // Taken after setup, so banner calls made while entering the game do not count.
    const int banners = ads.script.CallCount("ShowBanner");
    manager->Show(AdsType::Banner, nullptr, "");
    manager->Show(AdsType::Interstitial, nullptr, "lose");
    manager->Show(AdsType::AppOpen, nullptr, "");
    EXPECT_EQ(ads.script.CallCount("ShowBanner"), banners);
    EXPECT_EQ(ads.script.CallCount("ShowAd"), 0);
    // Both direct calls happen in the same frame, so the app open ad is shown although the
    // interstitial has not closed yet.
    manager->ShowInterNow("idle_inter");
    manager->ShowAdsOpenFirt();
    EXPECT_EQ(Shows(AdFormat::Interstitial), 1);
    EXPECT_EQ(Shows(AdFormat::AppOpen), 1);
}

// Returning to the app normally shows an app open ad. While isShowingAds is set the resume is
// ignored, because leaving and returning may be caused by the ad itself.
TEST_F(AdsTest, NoAppOpenAdOnResumeWhileAFullScreenAdIsOnScreen) {
    MakeInGame();
    ASSERT_TRUE(manager->IsLoaded(AdsType::AppOpen));
    // Keeps the interstitial on screen, and with it the flag, until onHidden is invoked below.
    ads.script.Script("ShowAd", Reply::Never());
    manager->ShowInterNow("idle_inter");
    EXPECT_TRUE(manager->isShowingAds);
    h.world().SendPause(true);
    h.world().SendPause(false);
    EXPECT_EQ(Shows(AdFormat::AppOpen), 0);
    ads.interstitial.onHidden.Invoke("inter-unit", ads.InfoFor(AdFormat::Interstitial, "inter-unit"));
    EXPECT_FALSE(manager->isShowingAds);
    // The resume notice alone is enough to trigger the ad; no new pause comes before it.
    h.world().SendPause(false);
    EXPECT_EQ(Shows(AdFormat::AppOpen), 1);
}

TEST_F(AdsTest, AppOpenRequestsBeforeTheServiceIsInitialisedDoNothing) {
    // Must be scripted before Make, which starts the manager and with it the initialisation.
    ads.script.Script("Initialize", Reply::Never());
    Make();
    EXPECT_FALSE(manager->IsLoaded(AdsType::AppOpen));
    manager->ShowAdsOpenFirt();
    EXPECT_EQ(ads.script.CallCount("ShowAd"), 0);
    // Initialisation was requested with the configured key, so it is the absent answer that blocks
    // the ad.
    EXPECT_EQ(ads.script.LastCall("Initialize")->args, std::vector<std::string>{kSdkKey});
}

// The flag goes up as soon as Show is called and comes down when the failure arrives in the next
// frame. The failure also drops the reward callback, so a late reward has nothing to run.
TEST_F(AdsTest, ADisplayFailureClearsTheOnScreenFlagAndPaysNothing) {
    MakeInGame();
    ads.script.Script("ShowAd", Reply::Fail({-4205, "display failed"}));
    int paid = 0;
    manager->Show(
        AdsType::Rewarded, [&] { ++paid; }, "reward_double");
    EXPECT_TRUE(manager->isShowingAds);
    h.Step();
    EXPECT_FALSE(manager->isShowingAds);
    // A stray reward for the failed show finds no callback.
    ads.rewarded.onReceivedReward.Invoke("reward-unit", AdReward{"reward", 1},
                                         ads.InfoFor(AdFormat::Rewarded, "reward-unit"));
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Events("AdsReward_FailedToDisplay").size(), 1u);
}

// One revenue notice has two effects in a fixed order: first the bus event, then the analytics
// impression. Turning data collection off removes only the second. That switch is static, and the
// fixture's TearDown turns it on again for later tests.
TEST_F(AdsTest, ARevenueReportRaisesOneBusEventAndOneImpressionWithEightParameters) {
    MakeInGame();
    RevenueListener listener(analytics);
    // Drops the records made during setup, so the counts and indices below concern this one
    // interstitial.
    analytics.records.clear();
    ShowAndCloseInterstitial();

    ASSERT_EQ(listener.seen.size(), 1u);
    EXPECT_EQ(listener.seen[0].adsType, AdsType::Interstitial);
    EXPECT_EQ(listener.seen[0].adUnitId, "inter-unit");
    EXPECT_EQ(listener.seen[0].info.networkName, "Fake Network");
    const auto impressions = analytics.Events("custom_ad_impression");
    ASSERT_EQ(impressions.size(), 1u);
    // The listeners ran before the impression was tracked.
    ASSERT_LT(listener.recordsAtRaise[0], analytics.records.size());
    // The first record written after the bus event is the impression, which fixes the order of the
    // two.
    EXPECT_EQ(analytics.records[listener.recordsAtRaise[0]].name, "custom_ad_impression");
    using P = AnalyticsParameter;
    // Vectors compare element by element, so the order of the parameters is part of the check.
    const std::vector<P> expected{{"ad_platform", AdManager::kAdPlatform},
                                  {"ad_source", "Fake Network"},
                                  {"ad_unit_name", "inter-unit"},
                                  {"ad_format", "INTER"},
                                  {"ad_creative", "fake-creative"},
                                  {"country", "US"},
                                  {"value", 0.01},
                                  {"currency", "USD"}};
    EXPECT_EQ(impressions[0].parameters, expected);
    // Index 6 is "value"; it has to be sent as a number and not as text.
    EXPECT_TRUE(std::holds_alternative<double>(impressions[0].parameters[6].value));

    // With data collection off only the bus event happens.
    framework::TrackingManager::SetEnableUserDataCollected(false);
    // The second close raises the event count to 2 while the impression count stays at 1.
    ads.SetReady(AdFormat::Interstitial, "inter-unit", true);
    ShowAndCloseInterstitial();
    EXPECT_EQ(listener.seen.size(), 2u);
    EXPECT_EQ(analytics.Events("custom_ad_impression").size(), 1u);
}

// Revenue notices are invoked directly, with no ad shown, to check that each format's handler
// passes on its own type and unit id.
TEST_F(AdsTest, EveryFormatReportsItsOwnRevenue) {
    MakeInGame();
    RevenueListener listener(analytics);
    const std::pair<AdFormat, AdsType> formats[] = {{AdFormat::Banner, AdsType::Banner},
                                                    {AdFormat::Interstitial, AdsType::Interstitial},
                                                    {AdFormat::Rewarded, AdsType::Rewarded},
                                                    {AdFormat::AppOpen, AdsType::AppOpen},
                                                    {AdFormat::MRec, AdsType::MREC}};
    for (const auto& [format, type] : formats) {
        const std::string& unit = kUnits.at(type);
        const AdInfo info = ads.InfoFor(format, unit);
        // Banner and MREC report through the view callbacks, the other three through the
        // full-screen ones.
        if (format == AdFormat::Banner || format == AdFormat::MRec)
            ads.View(format).onRevenuePaid.Invoke(unit, info);
        else
            ads.FullScreen(format).onRevenuePaid.Invoke(unit, info);
        // Stops the test before back() is called on an empty vector, which would be undefined.
        ASSERT_FALSE(listener.seen.empty());
        EXPECT_EQ(listener.seen.back().adsType, type) << AdFormatName(format);
        EXPECT_EQ(listener.seen.back().adUnitId, unit);
    }
    // Five notices gave five events, so no handler answered for another format or ran twice.
    EXPECT_EQ(listener.seen.size(), 5u);
}

// Each faulty configuration must log its error and still survive InitAdsInGame and two Show calls.
// This is a plain TEST because every case needs its own harness, services and log.
TEST(AdsConfiguration, MissingEntriesLeaveTheirFormatsOut) {
    struct Case {
        const char* name;
        // Runs after Author, so each case starts from the complete setup and spoils one entry.
        std::function<void(AdManager&)> edit;
        const char* error;
        // For the missing MREC unit this is 4, the five formats less one; the other cases stop
        // before any format is created.
        int views; // formats that reach the service after InitAdsInGame
    };
    const Case cases[] = {
        {"no sdk key", [](AdManager& m) { m.adsNetworkConfig.extras.clear(); }, "no SDK key", 0},
        {"empty sdk key", [](AdManager& m) { m.adsNetworkConfig.extras = {""}; }, "no SDK key", 0},
        {"no MREC unit", [](AdManager& m) { m.AndroidUnitId.erase(AdsType::MREC); }, "no ad unit id for MREC",
         4},
        {"other module",
         [](AdManager& m) { m.adsNetworkConfig.adsModule = framework::AdsModuleType::AltMediation; },
         "module that does not exist", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the services and the manager, so each case logs into a fresh harness.
        engine::testing::Harness local;
        auto& fake = Services::Install(std::make_unique<FakeAdsService>());
        Services::Install(std::make_unique<FakeAnalyticsService>());
        // The template captures the case by reference, which holds because it is instantiated
        // within the same pass of the loop.
        Templates::Register("TestAdManager", [&c](GameObject& root) {
            AdManager* m = root.AddComponent<AdManager>();
            Author(*m);
            c.edit(*m);
        });
        AdManager* m = Instantiate("TestAdManager")->GetComponent<AdManager>();
        local.Step(2);
        m->InitAdsInGame(true);
        m->Show(AdsType::Interstitial, nullptr, "lose");
        m->Show(AdsType::MREC, nullptr, "win");
        local.Step();
        EXPECT_TRUE(local.Logged(c.error, LogLevel::Error));
        // Full-screen formats reach the service through LoadAd and views through a create call.
        // MREC has two possible create calls, so both are counted.
        const int created = fake.script.CallCount("LoadAd") + fake.script.CallCount("CreateBanner") +
                            fake.script.CallCount("CreateMRec") + fake.script.CallCount("CreateMRecAt");
        EXPECT_EQ(created, c.views);
    }
}
