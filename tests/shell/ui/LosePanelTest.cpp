/*
 * Checks what the lose panel does for a mode once a round is lost: which ads and tracking it asks
 * for and when, and which calls its skip, retry and home buttons make on the modes. The usual path
 * is Lose(), which starts the mode, opens the panel and empties the shared call log, then a button
 * press, then a comparison of that log and of the panel's visibility.
 */
#include "ShellUiFixture.h"

#include "shell/ui/LoadingInGame.h"
#include "shell/ui/LosePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

using namespace shell;
using framework::AdsType;
using shelltest::LinkCalls;

namespace {

class LosePanelTest : public shelltest::ShellUiTest {
protected:
    LosePanel& Panel() { return *Ui().LosePanel; }
    // Play comes first, as the panel doesn't show with no mode running. The 0.5 s wait lets the
    // panel open but stays short of the 1 s mark where the interstitial and the tracking come.
    // Clearing last leaves only the calls made by the button under test.
    void Lose(GameType type) {
        Play(type);
        Panel().SetInfo(type);
        h.StepSeconds(0.5);
        LinkCalls().clear();
    }
};

TEST_F(LosePanelTest, TheMrecComesAtOnceTheInterstitialAndTheTrackingASecondLater) {
    gm->PlayerProfile->ColorRunProfiler.Level = 6;
    Play(GameType::ColorRun);
    Panel().SetInfo(GameType::ColorRun);
    EXPECT_EQ(Requests("Show", AdsType::MREC, "lose"), 1);
    EXPECT_EQ(LinkCalls(), (std::vector<std::string>{"ColorRun.HideColorBlockRunPanel"}));
    EXPECT_FALSE(Panel().btnSkip->activeSelf());
    // 0.9 s and then 0.2 s more put the checks on either side of the 1 s mark.
    h.StepSeconds(0.9);
    EXPECT_TRUE(Shown(&Panel()));
    EXPECT_EQ(Requests("Show", AdsType::Interstitial, "lose"), 0);
    EXPECT_TRUE(Tracked("lose_level").empty());
    h.StepSeconds(0.2);
    EXPECT_EQ(Requests("Show", AdsType::Interstitial, "lose"), 1);
    EXPECT_EQ(Tracked("lose_level"), (std::vector<std::string>{"lose_level(level=6,game=ColorRun)"}));
}

TEST_F(LosePanelTest, WithNoModeRunningNothingShows) {
    Panel().SetInfo(GameType::LavaMode);
    h.StepSeconds(1.5);
    EXPECT_FALSE(Shown(&Panel()));
    EXPECT_EQ(Requests("Show", AdsType::MREC, "lose"), 0);
    EXPECT_TRUE(Tracked("lose_level").empty());
}

TEST_F(LosePanelTest, TheSkipShowsOnlyForSkarrowAndTheOtherModesRefuseIt) {
    // closes is whether the panel has gone half a second after the skip; calls is the exact list
    // in order, so an empty one means no call at all.
    struct Case {
        GameType type;
        bool skipShown;
        bool closes;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {GameType::Skarrow, true, true, {"Skarrow.SetCountDie(0)", "Skarrow.SkipToNextCheckpoint"}},
        {GameType::LavaMode, false, true, {"Lava.DestroyAllEnemy", "Lava.LMMapRandomSetInfo"}},
        {GameType::ColorRun, false, true, {}},
        {GameType::WuzzleRezuv, false, true, {}},
        {GameType::ToiletWar, false, false, {}},
        {GameType::HideAndSeek, false, false, {}},
        {GameType::RezuvHaven, false, false, {}},
        {GameType::BikeMaster, false, false, {}},
        {GameType::RozaRoviZiZav, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.type)));
        Lose(c.type);
        EXPECT_EQ(Panel().btnSkip->activeSelf(), c.skipShown);
        // Called directly, since the button is inactive outside Skarrow and what the other modes
        // do with a skip still has to be checked.
        Panel().SkipButton();
        h.StepSeconds(0.5);
        EXPECT_EQ(LinkCalls(), c.calls);
        EXPECT_EQ(Shown(&Panel()), !c.closes);
        // Rows with closes false leave the panel up; hiding it here gives the next row a closed
        // one.
        Panel().Hide();
        h.StepSeconds(0.5);
    }
}

TEST_F(LosePanelTest, RetryStartsEachModeOver) {
    // variant matters in the ColorRun rows: ColorDrop is passed on to RestartLevel, while none
    // makes no call, though the panel still closes.
    struct Case {
        GameType type;
        BlockMode variant;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {GameType::Skarrow, BlockMode::ColorRun, {"Skarrow.SetCountDie(0)", "Skarrow.Restart"}},
        // The map comes back with its round, which sets the shared player up again (its wings too).
        {GameType::LavaMode, BlockMode::ColorRun, {"Lava.DestroyAllEnemy", "RezuvHaven.PlayerWingSetInfo"}},
        {GameType::ColorRun, BlockMode::ColorDrop, {"ColorRun.RestartLevel(ColorDrop)"}},
        {GameType::ColorRun, BlockMode::none, {}},
        {GameType::HideAndSeek, BlockMode::ColorRun, {"HideAndSeek.ReloadScene"}},
        {GameType::BikeMaster, BlockMode::ColorRun, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.type)));
        gm->SetBlockMode(c.variant);
        Lose(c.type);
        ASSERT_TRUE(ui.Click("UI/Canvas/LosePanel/card/RetryButton"));
        EXPECT_EQ(LinkCalls(), c.calls);
        h.StepSeconds(0.5);
        EXPECT_FALSE(Shown(&Panel()));
    }
}

// The map scene goes and comes back fresh (its marker gone), one copy, behind the loader's overlay.
TEST_F(LosePanelTest, ALavaRetryUnloadsAndReloadsTheMap) {
    using engine::SceneManager;
    h.LoadScene("LM_Map_1", engine::LoadSceneMode::Additive);
    h.Step(2);
    ASSERT_TRUE(SceneManager::IsSceneLoaded("LM_Map_1"));
    const engine::Scene hub = SceneManager::GetActiveScene();
    // New objects go into the active scene, so the map is active just while the marker is created
    // and the hub is then put back. The marker therefore dies with the old map.
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("LM_Map_1"));
    engine::Ref<engine::GameObject> marker = engine::GameObject::Create("marker");
    SceneManager::SetActiveScene(hub);
    Lose(GameType::LavaMode);
    ASSERT_TRUE(ui.Click("UI/Canvas/LosePanel/card/RetryButton"));
    EXPECT_TRUE(Ui().LoadingInGame->IsVisible());
    // IsSceneLoaded alone could be true before the old map has gone. The Ref turns false once the
    // marker is destroyed, so both together mean the old map went and a new one came.
    ASSERT_TRUE(h.StepUntil([&] { return !marker && SceneManager::IsSceneLoaded("LM_Map_1"); }, 120));
    int copies = 0;
    for (int i = 0; i < SceneManager::sceneCount(); ++i)
        copies += SceneManager::GetSceneAt(i).name() == "LM_Map_1";
    EXPECT_EQ(copies, 1);
    h.StepSeconds(1.5);
    EXPECT_FALSE(Ui().LoadingInGame->IsVisible());
    EXPECT_EQ(LinkCalls(),
              (std::vector<std::string>{"Lava.DestroyAllEnemy", "RezuvHaven.PlayerWingSetInfo"}));
}

TEST_F(LosePanelTest, HomeClearsThePlayersDeath) {
    gc->LoadGame(GameType::ColorRun);
    ASSERT_TRUE(gc->player);
    gc->player->isDie = gc->player->isCannotMove = true;
    Lose(GameType::ColorRun);
    // The button that goes home sits under the name SettingButton; its press asks for the GoHome
    // interstitial.
    ASSERT_TRUE(ui.Click("UI/Canvas/LosePanel/card/SettingButton"));
    EXPECT_FALSE(gc->player->isDie);
    EXPECT_FALSE(gc->player->isCannotMove);
    EXPECT_EQ(Requests("Show", AdsType::Interstitial, "GoHome"), 1);
}

} // namespace
