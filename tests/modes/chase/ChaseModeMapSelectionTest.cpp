/*
 * Exercises the choice of a map before a chase round: the random pair on offer, the strip of cards
 * that runs before it appears, and Play, which stores the chosen map and swaps the hub's player
 * for the chase one. The maps come from a JSON list in the game config that the fixture can
 * overwrite. Map numbers start at 1, and -1 stands for no map, both for the last one played and
 * for the current choice.
 */
#include "ChaseFixture.h"

#include "modes/chase/UI/ChaseModeMapSelection.h"

#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"

#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace chasetest;
using chase::ChaseModeMapSelection;

namespace {

class ChaseModeMapSelectionTest : public ChaseWorld {
protected:
    ChaseModeMapSelection* Maps() const {
        return dynamic_cast<ChaseModeMapSelection*>(Ui().chaseModeMapSelection.get());
    }
    // `n` configured maps named "M1".."Mn".
    void ConfigureMaps(int n) {
        // The Avt names alternate between chase_map_1 and chase_map_2, so map 3 gets chase_map_1
        // again.
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (int i = 1; i <= n; ++i)
            list.push_back(
                {{"Avt", "chase_map_" + std::to_string((i - 1) % 2 + 1)}, {"Name", "M" + std::to_string(i)}});
        gm->GameConfig.ChaseConfig["_listMap"] = list;
    }
    std::pair<int, int> Pair() const {
        return {Maps()->_mapItem1->IndexRandomMap(), Maps()->_mapItem2->IndexRandomMap()};
    }
};

TEST_F(ChaseModeMapSelectionTest, ThePairLeavesOutTheLastMapWhenItCan) {
    struct Case {
        int maps, last;
        std::set<int> offered; // every map a pair may show
        bool warned;
    };
    // Leaving out the last map needs two others. With 2 maps and last 2 just one would remain, so
    // both are offered and a warning is logged; with 3 maps and last 1 the pair can only be 2 and
    // 3.
    const Case cases[] = {
        {5, 3, {1, 2, 4, 5}, false}, {2, 2, {1, 2}, true}, {2, -1, {1, 2}, false}, {3, 1, {2, 3}, false}};
    for (const Case& c : cases) {
        ConfigureMaps(c.maps);
        gm->PlayerProfile->TungTungChaseProfile.LastPlayedMapIndex = c.last;
        // The log keeps the messages of earlier cases, so a new warning shows as a higher count.
        const int warnings = h.CountLogged("Not enough maps to avoid last played map");
        std::set<int> seen;
        // With four maps to draw from, an even draw leaves a given one out half the time, so
        // thirty pairs practically always show them all.
        for (int i = 0; i < 30; ++i) {
            Maps()->RandomMap();
            const auto [a, b] = Pair();
            EXPECT_NE(a, b) << c.maps << " maps, last " << c.last;
            seen.insert(a);
            seen.insert(b);
        }
        EXPECT_EQ(seen, c.offered) << c.maps << " maps, last " << c.last;
        EXPECT_EQ(h.CountLogged("Not enough maps to avoid last played map") > warnings, c.warned);
    }
    // One map cannot make a pair: the call logs an error and leaves the cards as they were.
    ConfigureMaps(1);
    const std::pair<int, int> before = Pair();
    Maps()->RandomMap();
    EXPECT_TRUE(h.Logged("ChaseModeMapSelection: Not enough maps available to select (need at least 2).",
                         engine::LogLevel::Error));
    EXPECT_EQ(Pair(), before);
}

TEST_F(ChaseModeMapSelectionTest, EightStripCardsOverFiveMapsRepeatTheShuffledOrder) {
    ConfigureMaps(5);
    ASSERT_EQ(Maps()->fakeMapItems.size(), 8u);
    Maps()->SetFakeMapItems();
    std::set<int> firstFive;
    for (int c = 0; c < 5; ++c)
        firstFive.insert(Maps()->fakeMapItems[c]->IndexRandomMap());
    EXPECT_EQ(firstFive, (std::set<int>{1, 2, 3, 4, 5}));
    // Cards 5, 6 and 7 show the maps of cards 0, 1 and 2.
    for (int c = 5; c < 8; ++c)
        EXPECT_EQ(Maps()->fakeMapItems[c]->IndexRandomMap(), Maps()->fakeMapItems[c - 5]->IndexRandomMap());
}

TEST_F(ChaseModeMapSelectionTest, PlayWantsAChosenCardAndANewPairTurnsItOffAgain) {
    Maps()->SetInfo();
    // Long enough for the strip to end and give way to the real pair.
    h.StepSeconds(2.2);
    ASSERT_TRUE(Maps()->RealMap->activeSelf());
    EXPECT_FALSE(Maps()->FakeMapHolder->activeSelf());
    EXPECT_FALSE(Maps()->_btnPlay->interactable());
    // Called directly, past the disabled button, so the handler itself has to refuse when no card
    // is chosen.
    Maps()->OnPlayClicked();
    EXPECT_EQ(Map(), nullptr);
    EXPECT_EQ(controller->sceneString, "");
    Maps()->_mapItem2->Select();
    EXPECT_TRUE(Maps()->_btnPlay->interactable());
    EXPECT_TRUE(Maps()->_mapItem2->_highlightImage->activeSelf());
    EXPECT_FALSE(Maps()->_mapItem1->_highlightImage->activeSelf());
    Maps()->SetInfo(); // the rewarded new pair runs the strip again
    h.StepSeconds(2.2);
    EXPECT_FALSE(Maps()->_btnPlay->interactable());
    EXPECT_EQ(Maps()->_selectedMapIndex, -1);
}

TEST_F(ChaseModeMapSelectionTest, PlayOnMapFourStoresItTwiceAndSwapsInTheChasePlayer) {
    ConfigureMaps(5);
    // Set by number, since the random pair need not contain map 4.
    Maps()->SetSelectedMap(4);
    Maps()->OnPlayClicked();
    EXPECT_EQ(engine::Prefs::GetInt("level"), 4);
    EXPECT_EQ(engine::Prefs::GetInt("last_played_map_index"), 4);
    EXPECT_EQ(controller->sceneString, "TTH_Map4");
    EXPECT_EQ(controller->indexScene, 24);
    EXPECT_TRUE(controller->audioListenerChaseMode->enabled());
    EXPECT_FALSE(controller->audioListener->enabled());
    EXPECT_TRUE(controller->chaseModePlayer->gameObject()->activeSelf());
    EXPECT_FALSE(controller->player->gameObject()->activeSelf());
}

} // namespace
