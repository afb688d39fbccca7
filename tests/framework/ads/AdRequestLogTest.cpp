/*
 * Checks the log that records each request to the ad manager together with whether its rules let
 * it through. A mixed series of calls is made, the entries are flattened to text and compared in
 * order, and then the log is filled up to its limit.
 */
#include "tests/framework/ads/AdsFixture.h"

#include "framework/ads/AdRequestLog.h"

using namespace adstest;
using framework::AdRequestLog;

namespace {

// Turns each entry into one line, such as "Show Interstitial 'lose' held", so that a whole
// sequence can be compared at once.
std::vector<std::string> Logged() {
    std::vector<std::string> out;
    for (const AdRequestLog::Entry& e : AdRequestLog::Entries())
        out.push_back(e.op + " " + framework::AdsTypeName(e.format) + " '" + e.placement + "' " +
                      (e.passed ? "passed" : "held"));
    return out;
}

// The first expected entry comes from setup, where the faked banner is held.
TEST_F(AdsTest, EveryFacadeCallIsLoggedWithWhetherItsRulesLetItThrough) {
    MakeInGame([](AdManager& m) { m.isFakeBanner = true; });
    manager->ShowAdsOpenFirt();
    // No frame runs before ShowInterNow, so its entry, at index 2, must carry this number.
    const int frame = h.world().time().frameCount;
    manager->ShowInterNow("home_item");
    // Lets the interstitial close, which starts the interval that holds the next request.
    h.Step();
    manager->Show(AdsType::Interstitial, nullptr, "lose"); // within the interval of the one just closed
    manager->Hide(AdsType::MREC);
    manager->isFakeReward = true;
    // Logged under "Show", and as held, since a faked reward does not reach the service.
    manager->ShowRewardedVideo(nullptr, nullptr, "reward_double");
    EXPECT_EQ(Logged(), (std::vector<std::string>{"Show Banner '' held", "ShowAdsOpenFirt AppOpen '' passed",
                                                  "ShowInterNow Interstitial 'home_item' passed",
                                                  "Show Interstitial 'lose' held", "Hide MREC '' passed",
                                                  "Show Rewarded 'reward_double' held"}));
    EXPECT_EQ(AdRequestLog::Entries()[2].frame, frame);

    // Together with the six entries above this makes 156 requests, yet the size stays at kLimit.
    for (int i = 0; i < 150; ++i)
        manager->Hide(AdsType::Banner);
    EXPECT_EQ(AdRequestLog::Entries().size(), AdRequestLog::kLimit);
}

} // namespace
