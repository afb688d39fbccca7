// The bike HUD: the progress text, the bar's fill and the rewarded skip.
#include "BikeFixture.h"

#include "modes/BikeMaster/ui/BikeMasterPanel.h"

#include "framework/ads/AdManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace biketest {
namespace {

TEST(BikeHud, TheTextShowsCheckpointLastAndTheRoundedPercentage) {
    // The text begins with a space. One of eight is 12.5%, which is shown as 13%.
    const struct {
        float value, max;
        const char* text;
    } cases[] = {{0, 50, " 0/50(0%)"}, {7, 50, " 7/50(14%)"}, {1, 8, " 1/8(13%)"}, {50, 50, " 50/50(100%)"}};
    for (const auto& c : cases)
        EXPECT_EQ(BikeMasterPanel::ProgressText(c.value, c.max), c.text);
}

class Hud : public BikeFixture {
protected:
    BikeMasterPanel* Panel() const { return BikeMasterPanel::Current(); }
};

TEST_F(Hud, TheBarMovesEveryFrameWhileTheTextWaitsForItsEnd) {
    Open(0);
    EXPECT_TRUE(Panel()->IsVisible());
    EXPECT_EQ(Panel()->txtProgress->text(), " 0/50(0%)");
    Panel()->SmoothSetProgress(10, 50);
    // Partway through the fill: the bar has left 0 but not reached 10 / 50 = 0.2, and the text
    // still shows the old values.
    h.StepSeconds(0.25);
    EXPECT_GT(Panel()->FillProgress->fillAmount(), 0.02f);
    EXPECT_LT(Panel()->FillProgress->fillAmount(), 0.2f);
    EXPECT_EQ(Panel()->txtProgress->text(), " 0/50(0%)");
    // Brings the total to 0.6 s, by which time the fill has ended and the text has changed.
    h.StepSeconds(0.35);
    EXPECT_FLOAT_EQ(Panel()->FillProgress->fillAmount(), 0.2f);
    EXPECT_EQ(Panel()->txtProgress->text(), " 10/50(20%)");
}

TEST_F(Hud, OverlappingFillsEndAtTheLaterOne) {
    Open(0);
    Panel()->SmoothSetProgress(10, 50);
    h.StepSeconds(0.2);
    // Starts while the first fill is still running. If the older one kept writing, the bar could
    // end at 0.2 instead of 20 / 50 = 0.4.
    Panel()->SmoothSetProgress(20, 50);
    h.StepSeconds(1);
    EXPECT_FLOAT_EQ(Panel()->FillProgress->fillAmount(), 0.4f);
    EXPECT_EQ(Panel()->txtProgress->text(), " 20/50(40%)");
}

TEST_F(Hud, TheSkipComesOnlyWithTheAdsReward) {
    Open(4);
    // Without the reward the button still takes the click, but the saved checkpoint must stay at
    // 4.
    framework::AdManager::Instance()->isFakeReward = false;
    ASSERT_TRUE(ui.Click("UI/Canvas/bikeMasterPanel/NextCheckpoint"));
    h.StepSeconds(1);
    EXPECT_EQ(Saved(), 4);
    framework::AdManager::Instance()->isFakeReward = true;
    ASSERT_TRUE(ui.Click("UI/Canvas/bikeMasterPanel/NextCheckpoint"));
    h.StepSeconds(1);
    EXPECT_EQ(Saved(), 5);
    // The skip has to reach the HUD and the bike as well as the save: 5 of 50 is 10%, and the bike
    // stands at checkpoint 5.
    EXPECT_EQ(Panel()->txtProgress->text(), " 5/50(10%)");
    EXPECT_NEAR(engine::Distance(Bike()->transform()->position(), Checkpoint(5)->transform()->position()), 0,
                0.3f);
}

} // namespace
} // namespace biketest
