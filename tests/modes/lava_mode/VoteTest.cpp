// The map vote and the HUD's countdown.
#include "LavaFixture.h"

#include "modes/lava_mode/data/LMConfig.h"
#include "modes/lava_mode/ui/MapSelector.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace lavatest {
namespace {

// Reaches the vote panel's three cards in a fixed order, index 0 being _map1, and sums up what
// they show. The tests compare deals, votes and loaded scenes through these helpers.
class MapVote : public LavaFixture {
protected:
    std::vector<MapSelector*> Cards() const {
        return {Vote()->_map1.get(), Vote()->_map2.get(), Vote()->_map3.get()};
    }
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (MapSelector* c : Cards())
            out.push_back(c->IndexRandomMap());
        return out;
    }
    int VoteSum() const {
        int sum = 0;
        for (MapSelector* c : Cards())
            sum += c->Votes();
        return sum;
    }
    // The lava map scenes loaded now.
    static std::vector<std::string> LoadedMaps() {
        // Each of the eight names is looked up in turn, so the result is in map order and not in
        // the order of loading.
        std::vector<std::string> out;
        for (int n = 1; n <= 8; ++n)
            if (engine::SceneManager::IsSceneLoaded("LM_Map_" + std::to_string(n)))
                out.push_back("LM_Map_" + std::to_string(n));
        return out;
    }
    void OpenVote() {
        Ui().HomePanel->Hide();
        Vote()->SetInfo();
        h.StepSeconds(0.4);
    }
};

// Over many deals: three distinct maps; after a vote none of the last deal's; the votes add up to the
// voters, and to one more after the tap.
TEST_F(MapVote, DealsThreeFreshMapsWhoseVotesAddUpToTheVoters) {
    OpenVote();
    std::vector<int> last;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        // A fixed seed for each deal lets a failure be repeated from the seed in its message.
        engine::Random::InitState(seed);
        Vote()->RandomMap();
        const std::vector<int> shown = Shown();
        EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 3u) << "seed " << seed;
        for (int m : shown) {
            EXPECT_GE(m, 1);
            EXPECT_LE(m, 8);
            // The first deal has no earlier one to avoid. After that, leaving out the last three
            // of eight maps still leaves five, enough for three different cards.
            if (seed > 1) {
                EXPECT_EQ(std::count(last.begin(), last.end(), m), 0) << "seed " << seed;
            }
        }
        EXPECT_EQ(VoteSum(), 10);
        // Map numbers start at 1 and the configured list at 0, so a card showing map 3 must carry
        // the name of entry 2.
        for (MapSelector* card : Cards())
            EXPECT_EQ(
                card->_name->text(),
                LMConfig::Current().ListMap()[static_cast<std::size_t>(card->IndexRandomMap() - 1)].Name);
        last = shown;
        if (seed == 1) {
            // The first vote since the start: from here on each deal avoids the one before.
            Cards()[0]->_btnVote->onClick.Invoke();
            EXPECT_EQ(VoteSum(), 11);
            h.StepSeconds(2);
            // The tap has loaded a map over the hub. It is unloaded before the vote is opened
            // again, so the remaining deals run without a round.
            for (const std::string& s : LoadedMaps())
                engine::SceneManager::UnloadSceneAsync(std::string_view(s));
            h.Step(2);
            OpenVote();
            // This extra deal becomes the one that seed 2 is compared with, because it is the
            // latest deal made after the vote.
            Vote()->RandomMap();
            last = Shown();
        }
    }
}

// One row of the tie table, with cards counted from 0; the click below adds 1 to reach the panel's
// names _map1 to _map3.
struct WinnerCase {
    const char* name;
    int tapped; // card index
    int winner; // card index whose map loads
};

class Winner : public MapVote, public ::testing::WithParamInterface<WinnerCase> {};

// Votes 4, 4, 2: the tap lifts its card to the top only when it beats or ties from the earlier place.
TEST_P(Winner, TheMostVotesWinTiesGoToTheEarlierCard) {
    const WinnerCase c = GetParam();
    OpenVote();
    const std::vector<MapSelector*> cards = Cards();
    // Tapping the third card gives 4, 4, 3 and the first wins the tie; tapping the second gives 4,
    // 5, 2; tapping the first gives 5, 4, 2.
    const int counts[3] = {4, 4, 2};
    // The cards get maps 2, 3 and 4, so a card's map number equals neither its index nor its
    // place, and mixing them up would fail. The callback is what each card runs on its vote, here
    // the panel's own selection.
    for (int i = 0; i < 3; ++i)
        cards[static_cast<std::size_t>(i)]->RandomMap(i + 2, counts[i], [this] { Vote()->SelectMap(); });
    ASSERT_TRUE(ui.Click("UI/Canvas/_lmRandomMap/_map" + std::to_string(c.tapped + 1) + "/_btnVote"));
    const int level = cards[static_cast<std::size_t>(c.winner)]->IndexRandomMap();
    // The level must be in the profile and in the preferences right after the tap, before the wait
    // in which the scene loads.
    EXPECT_EQ(gm->PlayerProfile->LavaModeProfile.Level, level);
    EXPECT_EQ(engine::Prefs::GetInt("lvm_lv", -1), level);
    h.StepSeconds(2);
    EXPECT_EQ(LoadedMaps(), std::vector<std::string>{"LM_Map_" + std::to_string(level)});
}

INSTANTIATE_TEST_SUITE_P(Table, Winner,
                         ::testing::Values(WinnerCase{"ThirdTappedFirstWins", 2, 0},
                                           WinnerCase{"SecondTappedSecondWins", 1, 1},
                                           WinnerCase{"FirstTappedFirstWins", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapVote, ADoubleTapLoadsTheMapOnceAndThePanelIsGoneOnceTheRoundRuns) {
    OpenVote();
    ASSERT_TRUE(ui.Click("UI/Canvas/_lmRandomMap/_map2/_btnVote"));
    // Invoked on the button itself, so the second tap reaches the handler even if the panel no
    // longer lets clicks through. The sum must stay at 10 + 1.
    Cards()[1]->_btnVote->onClick.Invoke();
    EXPECT_EQ(VoteSum(), 11);
    h.StepSeconds(2);
    EXPECT_EQ(LoadedMaps().size(), 1u);
    EXPECT_EQ(Tracked("play_level").size(), 1u);
    // The panel is checked only now, four seconds after the tap, since it may still be up while
    // the map loads and the round begins.
    h.StepSeconds(2);
    EXPECT_FALSE(Ui()._lmRandomMap->IsVisible());
    EXPECT_FALSE(ui.IsVisible("UI/Canvas/_lmRandomMap"));
    EXPECT_TRUE(Hud()->IsVisible());
}

TEST_F(MapVote, BackReturnsToTheHomeScreen) {
    OpenVote();
    ASSERT_TRUE(ui.Click("UI/Canvas/_lmRandomMap/_btnBack"));
    h.StepSeconds(0.5);
    EXPECT_FALSE(Ui()._lmRandomMap->IsVisible());
    EXPECT_TRUE(Ui().HomePanel->IsVisible());
}

class CountDown : public LavaFixture {};

TEST_F(CountDown, CountsDownByTheSecondAndCallsBackNearTheEnd) {
    // No map is opened here, as the countdown runs on the HUD alone. It must be shown first,
    // because CountText gives an empty string while the text is inactive in the hierarchy.
    Hud()->Show();
    std::vector<std::string> seen;
    // Starts at -1 so that a callback that never came fails the check for 3 s.
    double calledAt = -1;
    const double start = engine::Time::unscaledTimeAsDouble();
    Hud()->CountDown("Game will start in", 3, "seconds",
                     [&] { calledAt = engine::Time::unscaledTimeAsDouble() - start; });
    // Four seconds of frames for a three-second count, so the text's disappearance at the end is
    // seen as well.
    for (int i = 0; i < 60 * 4; ++i) {
        const std::string t = CountText();
        if (!t.empty() && (seen.empty() || seen.back() != t)) seen.push_back(t);
        h.Step();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Game will start in 3 seconds", "Game will start in 2 seconds",
                                              "Game will start in 1 seconds"}));
    EXPECT_NEAR(calledAt, 3, 0.05);
    EXPECT_EQ(CountText(), "");
}

TEST_F(CountDown, APauseHoldsTheCountAtItsNextStep) {
    Hud()->Show();
    bool called = false;
    Hud()->CountDown("The floor will become lava in", 3, "seconds", [&] { called = true; });
    // The pause falls halfway through the first one-second step. That step runs out during the
    // pause, but the text stays at 3 because the next step is held.
    h.StepSeconds(0.5);
    Hud()->SetPause(true);
    h.StepSeconds(3);
    EXPECT_EQ(CountText(), "The floor will become lava in 3 seconds")
        << "the step in progress completes, the next waits";
    EXPECT_FALSE(called);
    Hud()->Resume();
    // Two of the three steps are left after the pause, about 2 s, so 2.6 s is enough for the
    // callback to arrive.
    h.StepSeconds(2.6);
    EXPECT_TRUE(called);
}

} // namespace
} // namespace lavatest
