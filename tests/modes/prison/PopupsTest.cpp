// The course's popups and HUD: the checkpoint message and its open and close, the win and its restart,
// the fall at checkpoint 18, the HUD's buttons by weapon, the notice line and the no-connection popup.
#include "PrisonFixture.h"

#include "modes/prison/PrisonManagers.h"
#include "modes/prison/ui/HudWidgets.h"
#include "modes/prison/ui/PausePopups.h"

#include "shell/game_event/MessageEvent.h"
#include "shell/player/BtnBooster.h"
#include "shell/player/LoseUi.h"
#include "shell/player/PlayerWeapons.h"
#include "shell/ui/LosePanel.h"
#include "shell/ui/SettingPanel.h"

#include "engine/services/network/FakeNetworkService.h"
#include "engine/ui/Text.h"

namespace {

using prison::Fennick_reskin::CheckPointUi;
using prisontest::PrisonWorld;

// Drives the popups and the HUD as play does: a call, an event or a walk onto a checkpoint opens
// something, frames are stepped, and buttons are clicked by their UI path. Checks read isTrigger
// and visibility, the time scale, the recorded ads and tracking, and the stored prefs. Tests that
// need the course call Enter first, which loads scene 3 and waits for its controller. Some popups
// set the time scale to 0, so their closing has to bring it back to 1.
class PopupsTest : public PrisonWorld {};

TEST(CheckPointMessage, PlaceholdersBecomeThePercentageAndWhatIsLeft) {
    const std::vector<float> percent{0, 10, 20, 30, 40};
    struct Case {
        const char* sentence;
        int c;
        bool written;
        const char* text;
    };
    // Index 4 picks 40, and what is left is 100 - 40 = 60. Index 5 is one past the last entry and
    // -1 lies before the first; both return false and leave the text empty. A sentence without
    // placeholders passes through unchanged.
    for (const Case& k : {Case{"You escaped (n) of the prison, only (100-n) left!", 4, true,
                               "You escaped 40% of the prison, only 60% left!"},
                          Case{"Checkpoint!", 4, true, "Checkpoint!"},
                          Case{"(n) done, (n) again", 1, true, "10% done, 10% again"},
                          Case{"(n) done", 5, false, ""}, Case{"(n) done", -1, false, ""}}) {
        std::string out;
        EXPECT_EQ(CheckPointUi::Message(k.sentence, percent, k.c, out), k.written)
            << k.sentence << " " << k.c;
        EXPECT_EQ(out, k.text);
    }
    std::string out;
    ASSERT_TRUE(CheckPointUi::Message("(n)", {12.5f}, 0, out));
    EXPECT_EQ(out, "12.5%") << "invariant decimals";
}

TEST_F(PopupsTest, TheCheckPointPopupOpensOnceFreezesAndItsCloseTracksTheLevel) {
    Enter(0);
    h.StepSeconds(1);
    // Standing on checkpoint 1 opens the popup by itself, so the SetInfo call after the frame is
    // the repeat under test.
    PutPlayer(1, {});
    h.Step(1);
    Popup().SetInfo(); // a second open changes nothing
    EXPECT_TRUE(Popup().IsVisible() || Popup().isTrigger);
    EXPECT_TRUE(Player().isCannotMove);
    EXPECT_EQ(Placements(framework::AdsType::MREC), std::vector<std::string>{"check_point_completed"});
    EXPECT_FALSE(Hud().IsVisible());
    h.StepSeconds(0.5);
    // The rating card lies over the popup and has to be closed before the button beneath it is
    // clicked.
    ASSERT_TRUE(ui.Click("UI/Canvas/RatingPanel/card/btClose")) << "the walk-in offered the rating on top";
    h.StepSeconds(0.5);
    const engine::testing::UiResult click = ui.Click("UI/Canvas/checkPointUi/card/btnActivateCheckPoint");
    ASSERT_TRUE(click) << click.error;
    h.Step(1);
    EXPECT_FALSE(Player().isCannotMove);
    EXPECT_FALSE(Popup().isTrigger);
    EXPECT_EQ(Tracked("finish_level"), std::vector<std::string>{"game=WuzzleRezuv, level=1"});
    EXPECT_EQ(Placements(framework::AdsType::Interstitial),
              (std::vector<std::string>{"check_point_completed", "check_point_completed"}))
        << "one on the reach, one on the close";
    EXPECT_TRUE(Tracked("play_level").empty());
}

TEST_F(PopupsTest, TheCheckPointPopupIsIgnoredWithNoModeRunning) {
    // Enter is not called: the popup belongs to the hub's UI, so it can be asked to open with no
    // course loaded.
    controller->GameType = shell::GameType::None;
    Popup().SetInfo();
    EXPECT_FALSE(Popup().isTrigger);
}

TEST_F(PopupsTest, TwoWinsInAFrameShowOnceAndTheRestartStartsOverFromCheckPointZero) {
    Enter(9);
    h.StepSeconds(1);
    // The player gets a weapon both in the profile and in hand, so the later None and stored 0
    // show a real change.
    gm->PlayerProfile->RezuvPrisonProfile.weapon = shell::WeaponType::BazookaFruit;
    Player().playerWeapons->SetWeapon();
    Win().SetInfo();
    Win().SetInfo();
    h.Step(2);
    EXPECT_EQ(Placements(framework::AdsType::MREC), std::vector<std::string>{"win"});
    EXPECT_TRUE(Win().IsVisible() || Win().isTrigger);
    // The win stops game time, yet the popup must still answer the click, and the click itself
    // sets the scale back to 1 before another frame runs.
    EXPECT_EQ(engine::Time::timeScale(), 0);
    h.StepSeconds(0.5);
    const engine::testing::UiResult click = ui.Click("UI/Canvas/winUi/card/PlayAgain");
    ASSERT_TRUE(click) << click.error;
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // The handle turns false once the old controller is destroyed, which lets the test tell the
    // old course from its replacement.
    const engine::Ref<prison::RezuvPrisonController> first = prison::RezuvPrisonController::Instance();
    h.StepSeconds(0.9);
    EXPECT_TRUE(first) << "a second of real time first";
    // Both parts are needed: the old controller is still there after the click, and its end alone
    // does not show that a new one has come.
    ASSERT_TRUE(h.StepUntil([&] { return !first && prison::RezuvPrisonController::Instance(); }, 600));
    h.Step(3);
    EXPECT_EQ(engine::FindObjectsOfType<prison::RezuvPrisonController>().size(), 1u);
    EXPECT_EQ(Stored("prison_c_p"), 0);
    EXPECT_EQ(Stored("p_t"), 2);
    EXPECT_EQ(Stored("wa"), 0);
    EXPECT_LT(engine::Distance(Player().transform()->position(), prison::layout::CheckPointAt(0)), 0.05f);
    // The restart's player: shown, at the hub's root, with no weapon model in hand.
    EXPECT_TRUE(Player().gameObject()->activeInHierarchy());
    EXPECT_EQ(Player().transform()->parent(), nullptr);
    EXPECT_EQ(Player().WeaponType, shell::WeaponType::None);
    for (const auto& model : Player().playerWeapons->allWeapon) {
        if (model) {
            EXPECT_FALSE(model->activeSelf());
        }
    }
}

TEST_F(PopupsTest, TheWinRestartTakesThePlayerBackFromACourseParent) {
    Enter(9);
    h.StepSeconds(1);
    engine::GameObject* ride = engine::GameObject::Find("Course");
    ASSERT_NE(ride, nullptr);
    // What hangs under the course is destroyed with its scene, so the restart has to take the
    // player out before the unload.
    Player().transform()->SetParent(ride->transform(), true);
    Win().SetInfo();
    h.Step(2);
    const engine::Ref<prison::RezuvPrisonController> first = prison::RezuvPrisonController::Instance();
    Win().Close();
    ASSERT_TRUE(h.StepUntil([&] { return !first; }, 300));
    h.Step(2);
    ASSERT_TRUE(controller->player) << "not destroyed with scene 3";
    // This looks two frames after the old controller goes, without waiting for a new one, and
    // finds the player under the hub's controller. The test above waits for the new course and
    // finds him with no parent.
    EXPECT_EQ(Player().transform()->parent(), controller->transform());
}

struct LoseCase {
    shell::GameType mode;
    int checkPoint;
    bool prisonPopup;
};

TEST_F(PopupsTest, AFallOpensTheCourseLosePopupOnlyInTheCourseAtCheckPoint18) {
    // The second case differs from the first in the checkpoint alone and the third in the mode
    // alone, so both conditions are shown to count.
    for (const LoseCase c :
         {LoseCase{shell::GameType::WuzzleRezuv, 18, true}, LoseCase{shell::GameType::WuzzleRezuv, 17, false},
          LoseCase{shell::GameType::ColorRun, 18, false}}) {
        SCOPED_TRACE(std::string(EnumName(c.mode)) + " " + std::to_string(c.checkPoint));
        controller->GameType = c.mode;
        gm->PlayerProfile->RezuvPrisonProfile.checkPoint = c.checkPoint;
        Player().isDie = false;
        Player().Die(shell::Fennick_reskin::PopupType::Lose);
        // The course's popup is due about 2 s after the fall: at 1.9 s time still runs, at 2.1 s
        // it is frozen. The shared panel is looked for at 3.6 s.
        h.StepSeconds(1.9);
        EXPECT_EQ(engine::Time::timeScale(), 1);
        h.StepSeconds(0.2);
        EXPECT_EQ(engine::Time::timeScale(), c.prisonPopup ? 0.f : 1.f);
        EXPECT_EQ(Ui().loseUi->isTrigger, c.prisonPopup);
        h.StepSeconds(1.5);
        EXPECT_EQ(Ui().LosePanel->IsVisible(), !c.prisonPopup)
            << "the shared panel only without the course's";
        // Back to play for the next case.
        Ui().loseUi->isTrigger = false;
        Ui().loseUi->Hide();
        Ui().LosePanel->Hide();
        engine::Time::SetTimeScale(1);
        // Half a second lets the hidden panels settle before the next fall.
        h.Step(30);
    }
}

struct HudCase {
    shell::WeaponType weapon;
    bool key, jetpack;
    const char* shown; // btnJetPack btJump btnBazoka iconKey iconWeapon iconPickAxe center btnBossterJetPack
};

TEST_F(PopupsTest, TheHudShowsWhatTheWeaponKeyAndJetpackCallFor) {
    using W = shell::WeaponType;
    Enter(0);
    prison::Fennick_reskin::ButtonController& hud = Hud();
    // In 11100011, the fruit bazooka with the jetpack, the first three buttons show along with
    // center and the last button. The robot hides btJump, and hides btnJetPack even with the
    // jetpack in use, which leaves just the key and center.
    for (const HudCase c :
         {HudCase{W::None, false, false, "01000001"}, HudCase{W::None, true, true, "11010001"},
          HudCase{W::Spoon, false, false, "01001001"}, HudCase{W::BazookaFruit, false, true, "11100011"},
          HudCase{W::BazookaRoket, false, false, "01000011"}, HudCase{W::Robot, true, true, "00010010"},
          HudCase{W::Pickaxe, false, false, "01000101"}}) {
        Player().WeaponType = c.weapon;
        Player().PickUpItemType =
            c.key ? shell::Fennick_reskin::PickUpItemType::Key : shell::Fennick_reskin::PickUpItemType::None;
        hud.btnBoosters[0]->use = c.jetpack;
        // The HUD picks up the changed inputs in its own frame update, so a frame must pass before
        // the widgets are read.
        h.Step(1);
        std::string shown;
        for (const auto* go : {&hud.btnJetPack, &hud.btJump, &hud.btnBazoka, &hud.iconKey, &hud.iconWeapon,
                               &hud.iconPickAxe, &hud.center, &hud.btnBossterJetPack})
            shown += (*go)->activeSelf() ? '1' : '0';
        EXPECT_EQ(shown, c.shown) << EnumName(c.weapon) << " key " << c.key << " jetpack " << c.jetpack;
    }
}

TEST_F(PopupsTest, ANewNoticeReplacesTheShownOneAndStartsItsTwoSecondsAgain) {
    Enter(0);
    engine::GameObject* text = ui.Find("UI/Canvas/NotificationPanel/txmsg");
    ASSERT_NE(text, nullptr);
    framework::EventManager::Instance().Raise(
        shell::Fennick_reskin::MessageEvent("Find the Key", {1, 0, 0, 1}));
    h.StepSeconds(1);
    framework::EventManager::Instance().Raise(
        shell::Fennick_reskin::MessageEvent("Collect Food", {0, 1, 0, 1}));
    EXPECT_EQ(ui.Text("UI/Canvas/NotificationPanel/txmsg"), "Collect Food");
    h.StepSeconds(1.5);
    EXPECT_TRUE(text->activeSelf()) << "2.5 s after the first, 1.5 s after the second";
    // Now 2.1 s have passed since the second notice. Had the first one's timer been kept, the text
    // would have gone at 2 s, before the check above.
    h.StepSeconds(0.6);
    EXPECT_FALSE(text->activeSelf());
}

TEST_F(PopupsTest, TheNoConnectionPopupResumesOnAnyNetworkAndWaitsWithoutOne) {
    // The service is installed before the course loads, and the reference lets the test change the
    // network while the game runs.
    auto& network = engine::Services::Install(std::make_unique<engine::FakeNetworkService>());
    Enter(0);
    network.value = engine::NetworkReachability::NotReachable;
    h.Step(2);
    auto& wifi = *prison::Fennick_reskin::UIManager::Instance()->WifiUi;
    EXPECT_TRUE(wifi.isTrigger);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    wifi.Close();
    EXPECT_TRUE(wifi.isTrigger) << "still no network";
    network.value = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    wifi.Close();
    EXPECT_FALSE(wifi.isTrigger);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(PopupsTest, TheWayHomeUnloadsTheCourseAndHidesItsHud) {
    Enter(1);
    h.StepSeconds(1);
    Ui().SettingPanel->OnHome();
    ASSERT_TRUE(h.StepUntil([] { return !engine::SceneManager::IsSceneLoaded(3); }, 300));
    h.StepSeconds(1);
    EXPECT_FALSE(Hud().IsVisible());
    // The clock is taken after the unload and read again 3 s later, so it has to outlive scene 3.
    auto* clock = prison::Fennick_reskin::TimeMap::Registered();
    const int seconds = clock->timeSecond;
    h.StepSeconds(3);
    EXPECT_EQ(clock->timeSecond, seconds) << "the clock stops with scene 3";
}

TEST_F(PopupsTest, TheReviveShieldWithoutItsButtonIsNamed) {
    Enter(0);
    // One entry leaves index 1 past the end, so the call has to check the size and log instead of
    // reading it.
    Hud().btnBoosters.resize(1);
    shell::ModeLinks::Prison().RepleaceRevive();
    EXPECT_TRUE(h.Logged("btnBoosters[1] (the shield) is not set", engine::LogLevel::Error));
}

} // namespace
