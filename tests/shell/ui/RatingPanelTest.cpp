/*
 * Exercises the star-rating prompt: when it may appear, what a good and a poor rating lead to, and
 * the separate one-minute prompt of the haven. Two kinds of memory decide whether ShowInfo shows
 * it: a stored key per mode, and stateShow, which is 1 after a good rating saved under kRatingKey.
 * Timed steps are checked just before and just after the expected moment.
 */
#include "ShellUiFixture.h"

#include "shell/ui/RatingPanel.h"
#include "shell/ui/WinPanel.h"

#include "framework/extend/AppReviewManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"

using namespace shell;
using framework::AdsType;

namespace {

class RatingPanelTest : public shelltest::ShellUiTest {
protected:
    RatingPanel& Panel() { return *Ui().RatingPanel; }
    int LitStars() {
        int n = 0;
        for (const auto& s : Panel().stars)
            n += s->activeSelf();
        return n;
    }
};

TEST_F(RatingPanelTest, ThePromptComesOncePerModeNeverInHideAndSeekAndNeverAfterAGoodRating) {
    // Rows run in order on one panel: the second lava row is refused because of the key the first
    // one stored. keyAfter shows that the refused hide-and-seek and toilet-war wins store no key.
    struct Case {
        const char* name;
        GameType type;
        bool ratedWell;
        bool shows;
        bool keyAfter;
    };
    const Case cases[] = {
        {"first lava win", GameType::LavaMode, false, true, true},
        {"second lava win", GameType::LavaMode, false, false, true},
        {"hide and seek", GameType::HideAndSeek, false, false, false},
        {"first toilet-war win after a good rating", GameType::ToiletWar, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel().stateShow = c.ratedWell ? 1 : 0;
        EXPECT_EQ(Panel().ShowInfo(c.type, nullptr), c.shows);
        EXPECT_EQ(engine::Prefs::HasKey("rate_" + std::string(EnumName(c.type))), c.keyAfter);
        Panel().btClose();
    }
    EXPECT_EQ(h.CountLogged("Show Rating"), 1);
}

class RatedWell : public RatingPanelTest {
    // Writes the preference before the panel starts, so stateShow comes from storage rather than
    // from the test.
    void Author(GameManager&) override { engine::Prefs::SetInt(RatingPanel::kRatingKey, 1); }
};

TEST_F(RatedWell, TheStoredGoodRatingIsReadWhenThePanelStartsAndNoPromptComes) {
    EXPECT_EQ(Panel().stateShow, 1);
    EXPECT_FALSE(Panel().ShowInfo(GameType::LavaMode, nullptr));
    Panel().CountDownShowRate();
    h.StepSeconds(61);
    EXPECT_FALSE(Shown(&Panel()));
}

// Five stars 0.05 s apart, then after 1 s the review flow; the waiting win panel comes back with its cups.
TEST_F(RatingPanelTest, AGoodRatingLightsEveryStarOpensTheReviewAndBringsTheWinBack) {
    engine::Instantiate(framework::AppReviewManager::kTemplateName);
    Play(GameType::LavaMode);
    // This is lava's first win, so the prompt comes up and the win panel waits; its cups aren't
    // booked yet when Cups() is read below.
    Ui().WinPanel->SetInfo(GameType::LavaMode, 100);
    h.StepSeconds(0.5);
    const int cups = Cups();
    ASSERT_TRUE(ui.Click("UI/Canvas/RatingPanel/card/RateGood"));
    EXPECT_EQ(engine::Prefs::GetInt(RatingPanel::kRatingKey), 1);
    EXPECT_EQ(LitStars(), 0);
    // 0.04 s is before the first 0.05 s step; 0.08 s is after it but before the second at 0.1 s.
    h.StepSeconds(0.04);
    EXPECT_EQ(LitStars(), 0);
    h.StepSeconds(0.04);
    EXPECT_EQ(LitStars(), 1);
    const float start = engine::Time::unscaledTime();
    ASSERT_TRUE(h.StepUntil([&] { return LitStars() == 5; }, 60));
    EXPECT_NEAR(engine::Time::unscaledTime() - start, 0.2f, 0.07f); // four more 0.05 s steps, frame-rounded
    h.StepSeconds(0.9);
    EXPECT_FALSE(h.Logged("Open Review"));
    h.StepSeconds(0.2);
    EXPECT_TRUE(h.Logged("Open Review"));
    h.StepSeconds(0.5);
    EXPECT_TRUE(Shown(Ui().WinPanel.get()));
    EXPECT_FALSE(Shown(&Panel()));
    FlyInsLand();
    EXPECT_EQ(Cups(), cups + WinPanel::kWinCups);
    EXPECT_FALSE(Panel().ShowInfo(GameType::ToiletWar, nullptr));
}

TEST_F(RatingPanelTest, APoorRatingLightsOneStarFewerAndEndsInAnInterstitial) {
    ASSERT_TRUE(Panel().ShowInfo(GameType::Skarrow, nullptr));
    h.StepSeconds(0.5);
    ASSERT_TRUE(ui.Click("UI/Canvas/RatingPanel/card/RatePoor"));
    // Five steps would take 0.25 s, so by 0.4 s a fifth star would be lit if one were due.
    h.StepSeconds(0.4);
    EXPECT_EQ(LitStars(), 4);
    EXPECT_EQ(Requests("Show", AdsType::Interstitial, "rating"), 0);
    h.StepSeconds(1);
    EXPECT_EQ(Requests("Show", AdsType::Interstitial, "rating"), 1);
    // A poor rating leaves stateShow at 0 and the rating key unwritten, so other modes may still
    // prompt.
    EXPECT_EQ(Panel().stateShow, 0);
    EXPECT_FALSE(engine::Prefs::HasKey(RatingPanel::kRatingKey));
}

// The haven prompt runs on real time (here with the game paused), ignores the per-mode keys and comes
// again on the next visit.
TEST_F(RatingPanelTest, TheHavenPromptComesAfterAMinuteOfRealTimeOnEveryVisit) {
    // This key would make ShowInfo refuse the mode; the countdown has to show the prompt in spite
    // of it.
    engine::Prefs::SetInt("rate_RezuvHaven", 1);
    engine::Time::SetTimeScale(0);
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        Panel().CountDownShowRate();
        h.StepSeconds(59.5);
        EXPECT_FALSE(Shown(&Panel()));
        h.StepSeconds(1);
        EXPECT_TRUE(Shown(&Panel()));
        EXPECT_EQ(h.CountLogged("show rezuvHaven"), visit);
        Panel().btClose();
        h.StepSeconds(0.5);
    }
    // StopShowRate cancels a countdown that is under way, so even 61 s bring nothing.
    Panel().CountDownShowRate();
    Panel().StopShowRate();
    h.StepSeconds(61);
    EXPECT_FALSE(Shown(&Panel()));
}

} // namespace
