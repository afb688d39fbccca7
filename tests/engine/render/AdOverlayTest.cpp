/*
 * Drives the simulated ads service and checks the overlay that draws its ads and takes clicks for
 * them. The fixture initializes the service, the tests load and show an ad, and time passes only
 * through the Harness steps. AdOverlay works out its layout from the service's state and the
 * screen size. Click tells whether the ad took the click, and the effect on the service is looked
 * at after further steps.
 */
#include "engine/render/RenderFrame.h"
#include "engine/render/window/AdOverlay.h"
#include "engine/services/Services.h"
#include "engine/services/ads/SimulatedAdsService.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class AdOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ads = Services::As<SimulatedAdsService>();
        ASSERT_NE(ads, nullptr);
        ads->autoClose = false; // as in a window: the player closes it
        ads->Initialize("key");
        h.StepSeconds(0.3);
    }
    // Computed afresh on each call, so a Layout taken before a step does not show a countdown that
    // has since ended.
    AdOverlay::Layout Layout() const {
        return AdOverlay::Compute(*ads, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()),
                                  ads->ScreenDensity());
    }
    engine::testing::Harness h;
    SimulatedAdsService* ads = nullptr;
};
} // namespace

TEST_F(AdOverlayTest, FullScreenAdCountsDownThenTheCloseButtonEndsIt) {
    int hidden = 0;
    ads->interstitial.onHidden.Add([&](const std::string&, const AdInfo&) { ++hidden; });
    ads->LoadAd(AdFormat::Interstitial, "inter");
    h.StepSeconds(0.6);
    ASSERT_TRUE(ads->IsAdReady(AdFormat::Interstitial, "inter"));
    ads->ShowAd(AdFormat::Interstitial, "inter", "home_item", "");
    h.Step();

    AdOverlay::Layout l = Layout();
    ASSERT_TRUE(l.fullScreen);
    EXPECT_FALSE(l.closable);
    EXPECT_TRUE(AdOverlay::Covering());
    // Before the countdown ends the close corner does nothing, but the ad still takes the click.
    EXPECT_TRUE(AdOverlay::Click(l.close.center()));
    h.Step();
    EXPECT_TRUE(ads->fullScreen().showing);
    OverlayList drawn;
    AdOverlay::Draw(drawn);
    EXPECT_FALSE(drawn.commands().empty());

    // Steps through the whole countdown, after which the same corner that did nothing before
    // closes the ad.
    h.StepSeconds(ads->timings.interstitial);
    l = Layout();
    ASSERT_TRUE(l.closable);
    EXPECT_TRUE(AdOverlay::Click(l.close.center()));
    h.Step(2);
    EXPECT_FALSE(ads->fullScreen().showing);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(AdOverlay::Covering());
    EXPECT_FALSE(AdOverlay::Click({5, 5})); // nothing showing: the game gets it
}

TEST_F(AdOverlayTest, BannerSitsAtItsPositionAndTakesClicks) {
    int clicks = 0;
    ads->banner.onClicked.Add([&](const std::string&, const AdInfo&) { ++clicks; });
    ads->CreateBanner("banner", AdViewPosition::BottomCenter);
    ads->ShowBanner("banner");
    h.StepSeconds(0.6);
    const AdOverlay::Layout l = Layout();
    ASSERT_TRUE(l.banner);
    // The lower edge equals the screen height, so y grows downwards in overlay coordinates, and y
    // - 10 below is a point just above the banner.
    EXPECT_FLOAT_EQ(l.bannerRect.yMax(), static_cast<float>(Screen::height()));
    EXPECT_NEAR(l.bannerRect.center().x, Screen::width() / 2.f, 0.5f);
    // The banner is 50 density-independent units high: at a density of 2 that would be 100 pixels.
    EXPECT_NEAR(l.bannerRect.height, 50 * ads->ScreenDensity(), 0.5f);
    EXPECT_FALSE(AdOverlay::Click({l.bannerRect.center().x, l.bannerRect.y - 10}));
    EXPECT_TRUE(AdOverlay::Click(l.bannerRect.center()));
    h.Step(2);
    EXPECT_EQ(clicks, 1);
    ads->HideBanner("banner");
    EXPECT_FALSE(Layout().banner);
}
