// The ad break every 30 s of scaled time spent in the haven, whatever the player does.
#include "HavenFixture.h"

#include "shell/ui/AdsBreakPanel.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace {

using namespace haventest;

class HavenAdBreak : public HavenWorld {
protected:
    bool BreakShown() const { return Ui().AdsBreakPanel->IsVisible(); }
    std::string Reward() const { return Ui().AdsBreakPanel->txtAdsBreakReward->text(); }
    // Seconds the controller has counted since its last break.
    float Counted() const { return Controller().realTime; }
};

TEST_F(HavenAdBreak, OpensWithFiftyGoldAtThirtySixtyAndNinetySeconds) {
    EnterHaven();
    // From the controller's first frame on; the counter says how far the visit is.
    h.StepSeconds(29.9 - Counted());
    EXPECT_FALSE(BreakShown());
    int breaks = 0;
    float last = Counted();
    for (int frame = 0; frame < 60 * 62; ++frame) {
        h.Step(1);
        if (Counted() < last) ++breaks;
        last = Counted();
    }
    // 29.9 s + 62 s of frames: the breaks at 30, 60 and 90 s.
    EXPECT_EQ(breaks, 3);
    EXPECT_EQ(Reward(), "<color=#568BEB>REWARD</color> <color=#FF8929>+50</color>");
    EXPECT_EQ(Placements(framework::AdsType::Interstitial).back(), "AdsBreakRezuvHaven");
}

TEST_F(HavenAdBreak, CountsNothingWhileTimeStands) {
    EnterHaven();
    const float before = Counted();
    engine::Time::SetTimeScale(0);
    h.StepSeconds(40);
    EXPECT_FLOAT_EQ(Counted(), before);
    EXPECT_FALSE(BreakShown());
    engine::Time::SetTimeScale(1);
}

} // namespace
