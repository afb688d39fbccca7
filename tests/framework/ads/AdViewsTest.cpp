/*
 * Checks how the ad manager loads, shows and places each ad format, and how it reacts when the
 * service answers late, twice, in another order or not at all. Replies are scripted on the fake
 * service and delivered as frames are stepped. The analytics records and the service's call list
 * then show what the manager did. The last two tests cover the MREC box: first the corner
 * arithmetic alone, then the calls that place and move it.
 */
#include "tests/framework/ads/AdsFixture.h"

#include "framework/ads/ExtensionMediationModule.h"

#include <cctype>

using namespace adstest;
using framework::MRECPos;

// Reward and hidden notices may come in either order or repeated, and the callback must still run
// once, or not at all when no reward was given. One manager serves all cases, so state left over
// from one would show up in the next.
TEST_F(AdsTest, TheRewardRunsOnceWhateverOrderTheServiceReportsIn) {
    struct Case {
        const char* name;
        Reply reply;
        int paid;
    };
    const Case cases[] = {
        {"reward before hidden", Reply::Succeed(), 1},
        {"reward after hidden", Reply::Succeed().Variant("reward-after-hidden"), 1},
        {"closed without reward", Reply::Succeed().Variant("no-reward"), 0},
        {"every notice twice", Reply::Succeed().Twice(), 1},
    };
    MakeInGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case used up the ad.
        ads.SetReady(AdFormat::Rewarded, "reward-unit", true);
        ads.script.Script("ShowAd", c.reply);
        int paid = 0;
        manager->Show(
            AdsType::Rewarded, [&] { ++paid; }, "reward_double");
        // Several frames, so that late and repeated notices have arrived before the count is read.
        h.Step(3);
        EXPECT_EQ(paid, c.paid);
        EXPECT_FALSE(manager->isShowingAds);
        if (c.paid == 1) { // a duplicate reward notice afterwards pays nothing more
            ads.rewarded.onReceivedReward.Invoke("reward-unit", AdReward{"reward", 1},
                                                 ads.InfoFor(AdFormat::Rewarded, "reward-unit"));
            EXPECT_EQ(paid, 1);
        }
    }
}

// The callback is used up by the first close; the repeated notice finds nothing to run.
TEST_F(AdsTest, ASecondCloseNoticeRunsTheInterstitialCallbackNoMore) {
    MakeInGame();
    ads.script.Script("ShowAd", Reply::Succeed().Twice());
    int closed = 0;
    manager->Show(
        AdsType::Interstitial, [&] { ++closed; }, "lose");
    h.Step(3);
    EXPECT_EQ(closed, 1);
}

// A load without an answer counts as pending for 7 s, during which neither the periodic check nor
// an explicit LoadAd sends another. At 6.9 s the count is still 1 and at 7.1 s it becomes 2. A
// check interval of 0 keeps the periodic check from adding a wait of its own.
TEST_F(AdsTest, AnUnansweredLoadHoldsBackNewLoadsForSevenSeconds) {
    ads.script.SetDefault("LoadAd", Reply::Never());
    Make([](AdManager& m) { m.adsConfig.checkLoadAdsInterval = 0; });
    manager->LoadAd(AdsType::Interstitial);
    const double loadCall = Now();
    ASSERT_EQ(Loads(AdFormat::Interstitial), 1);
    SetClock(loadCall + 6.9);
    h.Step();
    manager->LoadAd(AdsType::Interstitial);
    EXPECT_EQ(Loads(AdFormat::Interstitial), 1);
    SetClock(loadCall + 7.1);
    // LoadAd is not called here, so the second load can only come from the periodic check.
    h.Step();
    EXPECT_EQ(Loads(AdFormat::Interstitial), 2) << "the periodic check loads again";
}

// With shouldShowInter off, interstitials still load because the rewarded fallback needs them.
// Once one is loaded, an ordinary Show displays it as well.
TEST_F(AdsTest, InterstitialsLoadForTheRewardedFallbackWithInterstitialsOff) {
    MakeInGame([](AdManager& m) {
        m.adsConfig.shouldShowInter = false;
        m.adsConfig.isShowInterWhenNoReward = true;
    });
    EXPECT_EQ(Loads(AdFormat::Interstitial), 1);
    ASSERT_TRUE(manager->IsLoaded(AdsType::Interstitial));
    manager->Show(AdsType::Interstitial, nullptr, "lose");
    EXPECT_EQ(Shows(AdFormat::Interstitial), 1);
}

// Follows one interstitial from a failed load to its close and compares the tracked events in
// order.
TEST_F(AdsTest, InterstitialStepEvents) {
    Make();
    analytics.records.clear();
    ads.script.Script("LoadAd", Reply::Fail({204, "no fill"}));
    manager->LoadAd(AdsType::Interstitial);
    h.Step();                               // load failed
    // Matches the 5 s check interval set by Author.
    SetClock(Now() + 5);                    // the periodic check loads again
    h.Step(2);                              // ... and it loads
    manager->LoadAd(AdsType::Interstitial); // ready: nothing more
    manager->Show(AdsType::Interstitial, nullptr, "home_item");
    // Sent before the next frame, so the click is tracked ahead of the display.
    ads.interstitial.onClicked.Invoke("inter-unit", ads.InfoFor(AdFormat::Interstitial, "inter-unit"));
    h.Step();                            // displayed, paid, closed
    // The direct call tracks only PassedLogic, without CallShow, and no Display follows because no
    // ad is ready.
    manager->ShowInterNow("idle_inter"); // nothing ready

    const std::vector<std::string> golden{
        "AdsInter_CallLoad",
        "AdsInter_LoadFailed(load_interval=0)",
        "AdsInter_CallLoad",
        "AdsInter_LoadDone(load_interval=0)",
        "AdsInter_CallShow(placement=home_item)",
        "AdsInter_PassedLogic(placement=home_item)",
        "AdsInter_Click",
        "AdsInter_Display",
        "custom_ad_impression(ad_platform=mediation,ad_source=Fake "
        "Network,ad_unit_name=inter-unit,ad_format=INTER,"
        "ad_creative=fake-creative,country=US,value=0.01,currency=USD)",
        "AdsInter_PassedLogic(placement=idle_inter)",
    };
    // Other formats track events in the same frames, so only interstitial steps and impressions
    // are kept.
    std::vector<std::string> seen;
    for (const std::string& e : Events())
        if (e.rfind("AdsInter_", 0) == 0 || e.rfind("custom_ad_impression", 0) == 0) seen.push_back(e);
    EXPECT_EQ(seen, golden);
    EXPECT_TRUE(h.Logged("Inter Load Failed"));
    EXPECT_TRUE(h.Logged("Inter Call Show"));
}

// Two loads in a row both create the banner, because the first has not been answered. If each also
// attached a revenue handler, one notice would be tracked twice.
TEST_F(AdsTest, ALaterBannerLoadAddsNoSecondRevenueHandler) {
    Make();
    manager->LoadAd(AdsType::Banner);
    manager->LoadAd(AdsType::Banner); // not loaded yet: loads again
    EXPECT_EQ(ads.script.CallCount("CreateBanner"), 2);
    EXPECT_TRUE(h.Logged("AdView Null: Start Load Asd +Banner"));
    h.Step(2);
    // The banner has loaded by now, so this call takes the path that keeps the existing view.
    manager->LoadAd(AdsType::Banner);
    EXPECT_TRUE(h.Logged("AdView Has+Banner"));
    analytics.records.clear();
    // One notice must give exactly one impression, despite the three loads.
    ads.banner.onRevenuePaid.Invoke("banner-unit", ads.InfoFor(AdFormat::Banner, "banner-unit"));
    EXPECT_EQ(analytics.Events("custom_ad_impression").size(), 1u);
    EXPECT_EQ(ads.script.LastCall("SetBannerExtraParameter")->args,
              (std::vector<std::string>{"banner-unit", "adaptive_banner", "false"}));
}

// The corner is worked out in pixels and returned divided by the density. The 300 by 250 box is
// centred at x = (1080 - 787.5) / 2 = 146.25 and touches the bottom at y = 1920 - 656.25 =
// 1263.75. Rows 5 to 8 shift the centred box by a quarter of the screen, 480 down or 270 across,
// so row 7 starts off screen at 146.25 - 270 = -123.75. Values above 12 give the origin.
TEST_F(AdsTest, MRECCornerTableAt1080x1920AndDensity2625) {
    // The table holds only for this screen, so a changed default in the fakes stops the test here.
    ASSERT_EQ(device.width, 1080);
    ASSERT_EQ(device.height, 1920);
    ASSERT_FLOAT_EQ(ads.screenDensity, 2.625f);
    struct Case {
        int pos;
        double x, y; // pixel corner
    };
    // The box is 787.5 by 656.25 pixels.
    const Case cases[] = {
        {0, 146.25, 0},
        {1, 146.25, 1263.75},
        {2, 0, 631.875},
        {3, 292.5, 631.875},
        {4, 146.25, 631.875},
        {5, 146.25, 151.875},
        {6, 146.25, 1111.875},
        {7, -123.75, 631.875},
        {8, 416.25, 631.875},
        {9, 0, 0},
        {10, 292.5, 0},
        {11, 0, 1263.75},
        {12, 292.5, 1263.75},
        {13, 0, 0},
        {40, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        const Vector2 at = framework::ExtensionMediationModule::GetPositionBannerExtra(
            static_cast<MRECPos>(c.pos), {300, 250});
        EXPECT_NEAR(at.x, c.x / 2.625, 1e-3);
        EXPECT_NEAR(at.y, c.y / 2.625, 1e-3);
    }
    // The same corner as row 8, in final units: 416.25 / 2.625 = 158.5714 and 631.875 / 2.625 =
    // 240.7143.
    const Vector2 right =
        framework::ExtensionMediationModule::GetPositionBannerExtra(MRECPos::CenterCenterRigh, {300, 250});
    EXPECT_NEAR(right.x, 158.5714, 1e-3);
    EXPECT_NEAR(right.y, 240.7143, 1e-3);
}

// Some positions have a name the service knows and are passed by name; others are sent as computed
// coordinates. Position 13 is out of range, so no view is created, though the load is still
// tracked.
TEST_F(AdsTest, TheMRECGoesToANamedPlaceOrToItsComputedCornerAndNowhereAbove12) {
    struct Case {
        int pos;
        const char* call;
        std::vector<std::string> args; // a named position, or x and y
    };
    const Case cases[] = {
        {3, "CreateMRec", {"mrec-unit", "CenterRight"}},
        {8, "CreateMRecAt", {"mrec-unit", "158.5714", "240.7143"}},
        {13, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        // The fake services are shared by all cases, so old calls and records would spoil the
        // counts.
        ads.script.ClearCalls();
        analytics.records.clear();
        Make([&c](AdManager& m) { m.adsConfig.mrecPosition = static_cast<MRECPos>(c.pos); });
        manager->LoadAd(AdsType::MREC);
        const int created = ads.script.CallCount("CreateMRec") + ads.script.CallCount("CreateMRecAt");
        // An empty call name marks the case in which nothing may be created.
        if (*c.call) {
            ASSERT_EQ(created, 1);
            const std::vector<std::string>& args = ads.script.LastCall(c.call)->args;
            ASSERT_EQ(args.size(), c.args.size());
            EXPECT_EQ(args[0], c.args[0]);
            // Coordinates reach the service as text, so arguments starting with a digit are
            // compared as numbers with a tolerance and names exactly.
            for (std::size_t i = 1; i < args.size(); ++i)
                if (std::isdigit(static_cast<unsigned char>(c.args[i][0])))
                    EXPECT_NEAR(std::stod(args[i]), std::stod(c.args[i]), 1e-3);
                else
                    EXPECT_EQ(args[i], c.args[i]);
        } else {
            EXPECT_EQ(created, 0);
        }
        EXPECT_EQ(analytics.Events("AdsMREC_CallLoad").size(), 1u) << "tracked also when nothing was placed";
        // The move is sent even in the case where no MREC was created.
        manager->UpdatePositionMREC(MRECPos::CenterCenterLeft);
        EXPECT_EQ(ads.script.CallCount("UpdateMRecPositionAt"), 1);
        // An out-of-range position sends neither form of the update, so the sum stays at 1.
        manager->UpdatePositionMREC(static_cast<MRECPos>(20));
        EXPECT_EQ(ads.script.CallCount("UpdateMRecPositionAt") + ads.script.CallCount("UpdateMRecPosition"),
                  1);
        // Removes the manager at once, so it does not run beside the one the next case makes.
        Object::DestroyImmediate(manager->gameObject());
    }
}
