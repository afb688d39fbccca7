/*
 * Drives the hub's home screen on the world that HubWorld boots: the order and launch of the
 * cards, their staggered rise, the coming-soon path and the two sound switches. Each test acts on
 * a panel, steps time through the harness and reads back positions, scenes, recorded link calls
 * and tracked events. The link recorder goes in before the boot, and its call log is shared, so
 * the launch test clears it before each card.
 */
#include "HubWorld.h"
#include "RecordingLinks.h"

#include "shell/game_event/SettingChangeEvent.h"
#include "shell/ui/BarPanel.h"
#include "shell/ui/BtnSwitchOnOff.h"
#include "shell/ui/CommingSoonPanel.h"
#include "shell/ui/HomeItem.h"
#include "shell/ui/HomePanel.h"
#include "shell/ui/IdleInterPanel.h"
#include "shell/ui/LoadingInGame.h"
#include "shell/ui/RatingPanel.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

#include <optional>

using namespace shell;
using engine::SceneManager;

namespace {

class HomeTest : public hubtest::HubWorld {
protected:
    std::optional<hubtest::RecordingLinks> links;
    void SetUp() override {
        // The links are made before the base boots the hub, so they are in place while the home
        // scene loads.
        links.emplace();
        HubWorld::SetUp();
    }
    // Drops the links while the harness and its world, members of the base class, still exist.
    void TearDown() override { links.reset(); }

    // Scans the panel's cards for the mode, skipping empty references. It gives null when no card
    // has it, and the tests use the result unchecked, so pass only modes that have a card.
    HomeItem* Card(GameType type) const {
        for (const engine::Ref<HomeItem>& item : Ui().HomePanel->_homeItems)
            if (item && item->_homeInfo.gameType == type) return item.get();
        return nullptr;
    }
    static float Y(const HomeItem* item) {
        // The cast is unchecked: the card must sit on a RectTransform.
        return static_cast<const engine::RectTransform*>(item->transform())->anchoredPosition().y;
    }
};

TEST_F(HomeTest, TheHubStartsWithHomeMusicBothChannelsOnAndNineCardsInModeOrder) {
    ASSERT_NE(Ui().HomePanel, nullptr);
    EXPECT_TRUE(Ui().HomePanel->IsVisible());
    EXPECT_EQ(controller->GameType, GameType::None);
    ASSERT_TRUE(audio->musicSource->clip());
    EXPECT_EQ(audio->musicSource->clip()->name(), "Home");
    EXPECT_FLOAT_EQ(audio->musicSource->volume(), 1);
    EXPECT_FLOAT_EQ(audio->sfxSource->volume(), 1);
    // The mixer writes its level here; it is in decibels, unlike the 0 to 1 volumes of the
    // sources.
    float db = 0;
    ASSERT_TRUE(audio->soundMixer->GetFloat(AudioManager::kSfxSound, db));
    EXPECT_FLOAT_EQ(db, 10);
    const auto& items = Ui().HomePanel->_homeItems;
    ASSERT_EQ(items.size(), 9u);
    // Row i must hold the mode with enum value i + 1, so the nine cards cover 1 to 9 without a gap
    // or a repeat. The object's name comes from the enum name, which the path lookups rely on.
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(static_cast<int>(items[i]->_homeInfo.gameType), static_cast<int>(i) + 1);
        EXPECT_EQ(ui.Find("UI/Canvas/HomePanel/Cards/" + std::string(EnumName(items[i]->_homeInfo.gameType))),
                  items[i]->gameObject());
    }
}

// Defaults 0.1 s apart after the 0.03 s wait: the first three rise from 0.13, 0.23 and 0.33 s, 0.3 s each.
TEST_F(HomeTest, CardsRiseOneAfterAnotherFromTheirRestMinusOneHundred) {
    // Card n starts at 0.03 + 0.1 n seconds, so the ninth ends at 0.03 + 0.9 + 0.3 = 1.23 s. After
    // 2 s a rise begun by the opening is over, and the heights read next are the true rests.
    h.StepSeconds(2);
    HomeItem* cards[] = {Card(GameType::Skarrow), Card(GameType::LavaMode), Card(GameType::WuzzleRezuv)};
    float rest[3];
    for (int i = 0; i < 3; ++i)
        rest[i] = Y(cards[i]);
    Ui().HomePanel->SetInfo();
    // Half a pixel above the lowered start counts as moving, so float rounding alone does not.
    const auto moved = [&](int i) { return Y(cards[i]) > rest[i] - HomeItem::kRiseDistance + 0.5f; };
    // 0.11 s is still before the first start at 0.13 s, so all three cards must wait at the
    // lowered height.
    h.StepSeconds(0.11);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(Y(cards[i]), rest[i] - HomeItem::kRiseDistance) << i;
    h.StepSeconds(0.05); // 0.16
    EXPECT_TRUE(moved(0));
    EXPECT_FALSE(moved(1));
    h.StepSeconds(0.1); // 0.26
    EXPECT_TRUE(moved(1));
    EXPECT_FALSE(moved(2));
    h.StepSeconds(0.1); // 0.36
    EXPECT_TRUE(moved(2));
    h.StepSeconds(0.1); // 0.46: the first is done, the second still rising
    EXPECT_FLOAT_EQ(Y(cards[0]), rest[0]);
    // The second card rises from 0.23 to 0.53 s, so at 0.46 s it is short of its rest.
    EXPECT_NE(Y(cards[1]), rest[1]);
    // The third card ends at 0.33 + 0.3 = 0.63 s, just before this check.
    h.StepSeconds(0.2); // 0.66
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(Y(cards[i]), rest[i]) << i;
}

// SetInfo is repeated while some cards are mid-rise and others still wait below. If it took a
// card's current height as the rest, each repeat would leave the cards lower than before.
TEST_F(HomeTest, ASecondSetInfoDuringTheRiseStillEndsEveryCardAtRest) {
    h.StepSeconds(2);
    std::vector<float> rest;
    for (const auto& item : Ui().HomePanel->_homeItems)
        rest.push_back(Y(item.get()));
    Ui().HomePanel->SetInfo();
    h.StepSeconds(0.3);
    Ui().HomePanel->SetInfo();
    h.StepSeconds(0.2);
    Ui().HomePanel->SetInfo();
    h.StepSeconds(2);
    for (std::size_t i = 0; i < rest.size(); ++i)
        EXPECT_FLOAT_EQ(Y(Ui().HomePanel->_homeItems[i].get()), rest[i]) << i;
}

// Every card: its scene (by index or name) or its pre-panel, then the common tail.
TEST_F(HomeTest, OnSelectLaunchesEachModeThenClosesTheHub) {
    // Level 3 is set for one mode only, so the last check of this test shows that the event
    // carries the selected mode's level.
    gm->PlayerProfile->LavaModeProfile.Level = 3;
    struct Case {
        GameType type;
        const char* scene; // loaded additively, or null for a pre-panel
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {GameType::Skarrow, "Skarrow", {}},
        {GameType::LavaMode, nullptr, {"Lava.LMMapRandomSetInfo"}},
        {GameType::WuzzleRezuv, "RezuvPrison", {}},
        {GameType::RezuvHaven,
         "RezuvHaven",
         {"RezuvHaven.ShowMoveAndSelect", "RezuvHaven.IGRezuvHavenPanelSetInfo"}},
        {GameType::ToiletWar, "ToiletWarLV2", {"ToiletWar.GetSceneByLevel"}},
        {GameType::ColorRun, nullptr, {"ColorRun.RandomMapColorPanelSetInfo(none)"}},
        {GameType::HideAndSeek, "HideAndSeek", {}},
        {GameType::BikeMaster, "BikeMaster", {}},
        {GameType::RozaRoviZiZav, nullptr, {"Chase.ChaseModeMonsterPanelSetInfo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.type)));
        h.StepSeconds(1);
        hubtest::Calls().clear();
        Card(c.type)->OnSelect();
        // Order counts: the mode's own calls come first, the common tail call last.
        std::vector<std::string> expected = c.calls;
        expected.push_back("RezuvHaven.ActiveFalseAllWing");
        EXPECT_EQ(hubtest::Calls(), expected);
        EXPECT_EQ(controller->GameType, GameType::None); // the mode's controller sets it
        EXPECT_FALSE(Ui().IdleInterPanel->isCoolDown);
        // The requests pile up over the loop, so the latest one belongs to this card.
        EXPECT_EQ(Placements(framework::AdsType::Interstitial).back(), HomeItem::kPlacement);
        const std::string level = std::to_string(gm->PlayerProfile->GetLevel(c.type));
        EXPECT_EQ(Tracked("game_select").back(),
                  "game=" + std::string(EnumName(c.type)) + ", level=" + level);
        // No frame has run since OnSelect, so these checks see what it did at once, before the
        // additive load finished.
        if (c.type == GameType::RezuvHaven) { // the bars swap before the scene is there
            EXPECT_FALSE(Ui().BarPanel->IsVisible());
            EXPECT_TRUE(Ui().BarRezuvHavenPanel->IsVisible());
            EXPECT_FALSE(SceneManager::IsSceneLoaded("RezuvHaven"));
            EXPECT_TRUE(Ui().RatingPanel->tweneer.IsActive());
        }
        if (c.type == GameType::RozaRoviZiZav) {
            EXPECT_TRUE(controller->BotHolder->activeSelf());
        }
        h.Step(2);
        EXPECT_FALSE(Ui().HomePanel->IsVisible());
        // The loading screen shows exactly for the modes that load a scene; a pre-panel comes up
        // without it.
        EXPECT_EQ(c.scene != nullptr, Ui().LoadingInGame->IsVisible());
        if (c.scene) {
            EXPECT_TRUE(SceneManager::IsSceneLoaded(c.scene));
            SceneManager::UnloadSceneAsync(std::string_view(c.scene));
        }
        // Puts back what the launch changed, since the haven card swaps the bars and every launch
        // hides the home panel. The next card needs the hub as it was.
        Ui().BarPanel->Show();
        Ui().BarRezuvHavenPanel->Hide();
        Ui().HomePanel->SetInfo();
    }
    // Index 1 is the second case, so this line depends on the order of the table above.
    EXPECT_EQ(Tracked("game_select")[1], "game=LavaMode, level=3");
}

// Every card of home.json is playable now; a card marked otherwise takes this path instead of its launch.
TEST_F(HomeTest, TheComingSoonPathShowsTheNoticeAndLaunchesNothing) {
    h.StepSeconds(1);
    const int scenes = SceneManager::sceneCount();
    Card(GameType::RozaRoviZiZav)->CommingSoon();
    h.StepSeconds(0.5);
    EXPECT_TRUE(Ui().CommingSoonPanel->IsVisible());
    EXPECT_TRUE(Ui().HomePanel->IsVisible());
    // No tracked selection and an unchanged scene count together show that the launch path was not
    // entered.
    EXPECT_TRUE(Tracked("game_select").empty());
    EXPECT_EQ(SceneManager::sceneCount(), scenes);
}

// Each tap's event comes when its move ends, with the switch's state at that moment: two events, and the
// channel flipped twice.
TEST_F(HomeTest, TwoSwitchTapsWithinTheMoveRaiseTwoEventsAndLeaveTheChannelAsItWas) {
    h.Step(2);
    auto* music = ui.Find("UI/Canvas/SettingPanel/Music")->GetComponent<BtnSwitchOnOff>();
    // State 0 is the on position: the end of this test pairs it with full volume and the txOn
    // label.
    ASSERT_EQ(music->state, 0);
    shelltest::Recorder<SettingChangeEvent> events;
    music->Switch();
    h.StepSeconds(0.05);
    // This tap comes 0.05 s after the first, while the first move is still running.
    music->Switch();
    h.StepSeconds(0.3);
    ASSERT_EQ(events.seen.size(), 2u);
    for (const SettingChangeEvent& e : events.seen)
        EXPECT_EQ(e.settingType, SettingType::Music);
    EXPECT_EQ(music->state, 0);
    EXPECT_FLOAT_EQ(audio->musicSource->volume(), 1);
    EXPECT_TRUE(ui.Find("UI/Canvas/SettingPanel/Music/txOn")->activeSelf());
    EXPECT_FALSE(ui.Find("UI/Canvas/SettingPanel/Music/txOff")->activeSelf());
}

TEST_F(HomeTest, OneSwitchTapTurnsItsChannelOffAndShowsOff) {
    h.Step(2);
    auto* sound = ui.Find("UI/Canvas/SettingPanel/Sound")->GetComponent<BtnSwitchOnOff>();
    sound->Switch();
    h.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(audio->sfxSource->volume(), 0);
    float db = 0;
    audio->soundMixer->GetFloat(AudioManager::kSfxSound, db);
    // Switching off sets two things, the source's volume to 0 and the mixer's level to its off
    // value, so both are checked.
    EXPECT_FLOAT_EQ(db, AudioManager::kSfxOffDb);
    EXPECT_TRUE(ui.Find("UI/Canvas/SettingPanel/Sound/txOff")->activeSelf());
    EXPECT_FALSE(ui.Find("UI/Canvas/SettingPanel/Sound/txOn")->activeSelf());
}

} // namespace
