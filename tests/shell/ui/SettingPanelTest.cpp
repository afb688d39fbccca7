/*
 * Checks how the settings panel takes the player out of a mode and back to the hub, and how it
 * pauses and resumes a mode around its own opening and closing. The recording links write the mode
 * calls into one shared list, hubtest::Calls(), which the tests compare whole and in order. So the
 * list has to be cleared after set-up and before the action under test. Enter() puts the
 * controller into a mode by hand for the tests that go home.
 */
#include "HubWorld.h"
#include "RecordingLinks.h"

#include "shell/game_event/BikeDieEvent.h"
#include "shell/ui/BarPanel.h"
#include "shell/ui/FloatingJoystick.h"
#include "shell/ui/HomePanel.h"
#include "shell/ui/LosePanel.h"
#include "shell/ui/SettingPanel.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"

#include <optional>

using namespace shell;
using engine::SceneManager;

namespace {

class SettingPanelTest : public hubtest::HubWorld {
protected:
    std::optional<hubtest::RecordingLinks> links;
    SettingPanel* settings = nullptr;
    void SetUp() override {
        // The links go in before the hub is built, so calls made while it starts already reach the
        // recorder; the clear at the end of SetUp drops them.
        links.emplace();
        HubWorld::SetUp();
        settings = Ui().SettingPanel.get();
        h.StepSeconds(1);
        hubtest::Calls().clear(); // the player's own start
    }
    void TearDown() override { links.reset(); }

    // The mode as its controller leaves it: its scene loaded, the type and scene set.
    void Enter(GameType type, const std::string& scene) {
        // Additive loading keeps the hub's scene loaded beside the mode's, so going home only has
        // to unload one scene.
        SceneManager::LoadScene(std::string_view(scene), engine::LoadSceneMode::Additive);
        h.Step(1);
        controller->GameType = type;
        controller->indexScene = SceneManager::BuildIndexOf(scene);
        controller->sceneString = scene;
        // Home hidden and the lose panel shown is the reverse of what the hub should look like, so
        // the checks after OnHome can pass only if it changes both.
        Ui().HomePanel->Hide();
        Ui().LosePanel->Show();
        settings->Show();
        h.StepSeconds(0.5);
        // Drops whatever entering and showing the panel recorded, leaving only the calls of the
        // action that follows.
        hubtest::Calls().clear();
    }
};

// Each mode's own steps in order, its scene gone, then the common reset: the hub is back with mode None.
TEST_F(SettingPanelTest, OnHomeLeavesEachModeByItsStepsThenResetsTheHub) {
    // The two levels match the scenes in the table: lava level 3 goes with LM_Map_3, chase level 2
    // with TTH_Map2.
    gm->PlayerProfile->LavaModeProfile.Level = 3;
    gm->PlayerProfile->TungTungChaseProfile.Level = 2;
    struct Case {
        GameType type;
        std::string scene;
        std::vector<std::string> calls;
    };
    // An empty list means the mode is left without a single recorded link call, which is checked
    // just as strictly as a long one.
    const Case cases[] = {
        {GameType::Skarrow, "Skarrow", {}},
        {GameType::LavaMode, "LM_Map_3", {"Lava.LavaStop", "Lava.DestroyAllEnemy", "Lava.HidePanel"}},
        {GameType::WuzzleRezuv, "RezuvPrison", {"Prison.ButtonControllerClose"}},
        {GameType::RezuvHaven,
         "RezuvHaven",
         {"RezuvHaven.OutCar", "RezuvHaven.ReturnAllCarsToPool", "RezuvHaven.ShowMoveAndSelect",
          "RezuvHaven.UnSelect", "RezuvHaven.IGRezuvHavenPanelClose", "RezuvHaven.PlayerWingSetInfo",
          "RezuvHaven.ExitMode"}},
        {GameType::ToiletWar, "ToiletWarLV2", {"ToiletWar.DestroyAllBot"}},
        {GameType::ColorRun, "Color_Drop", {}},
        {GameType::HideAndSeek,
         "HideAndSeek",
         {"HideAndSeek.UnActiveModel", "HideAndSeek.SetModelPlayerActive(on)",
          "HideAndSeek.SetModelMorphActive(off)", "HideAndSeek.HidderMoveUiHideInfo",
          "HideAndSeek.SeekerMoveUiHideInfo", "HideAndSeek.ReturnAllToPool",
          "HideAndSeek.SetHideAndSeekState(0)", "HideAndSeek.UpdateText", "HideAndSeek.SetPlayerType(0)",
          "HideAndSeek.UnActiveHammer", "HideAndSeek.ActiveFalseMap"}},
        {GameType::BikeMaster, "BikeMaster", {"BikeMaster.CancelUmbrellaFlight"}},
        {GameType::RozaRoviZiZav, "TTH_Map2", {"Chase.ClearMapEntities", "Chase.HideChaseModePanel"}},
    };
    // All cases run in one world, so each starts from the hub that the one before it left behind;
    // a reset that misses something can show up in a later case.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.type)));
        Enter(c.type, c.scene);
        settings->OnHome();
        // Calls, log and mode type are read before any step, so they must be done when OnHome
        // returns. The scene's unloading and the panels are read three frames later.
        EXPECT_EQ(hubtest::Calls(), c.calls);
        EXPECT_TRUE(h.Logged("Index:" + std::to_string(controller->indexScene) + "  Scene:" + c.scene));
        EXPECT_EQ(controller->GameType, GameType::None);
        h.Step(3);
        EXPECT_FALSE(SceneManager::IsSceneLoaded(c.scene));
        EXPECT_EQ(SceneManager::sceneCount(), 1);
        EXPECT_TRUE(Ui().HomePanel->IsVisible());
        EXPECT_FALSE(Ui().LosePanel->IsVisible());
        EXPECT_FALSE(settings->IsVisible());
        EXPECT_TRUE(controller->player->gameObject()->activeSelf());
    }
}

TEST_F(SettingPanelTest, OnHomeFromTheHubOnlyResetsItAndSavesNothing) {
    settings->SetInfo();
    h.StepSeconds(0.5);
    // The gold is changed only in memory. The stored value read below stays 0, where 500 would
    // mean that OnHome had saved the profile.
    gm->PlayerProfile->Gold = 500; // unsaved
    settings->OnHome();
    EXPECT_TRUE(hubtest::Calls().empty());
    // No mode scene was entered, so the index is 0 and the name is blank; a failure prints how
    // many index lines were logged.
    EXPECT_TRUE(h.Logged("Index:0  Scene:")) << h.CountLogged("Index:");
    EXPECT_EQ(engine::Prefs::GetInt("gold", 0), 0);
    h.StepSeconds(0.5);
    EXPECT_FALSE(settings->IsVisible());
    EXPECT_EQ(Placements(framework::AdsType::MREC), std::vector<std::string>{SettingPanel::kPlacement});
}

// The bike's death handler hides the stick; the way home shows it again.
TEST_F(SettingPanelTest, FromTheBikeCourseTheStickIsVisibleAtTheEnd) {
    Enter(GameType::BikeMaster, "BikeMaster");
    // Created after Enter(), so the single event it sees comes from OnHome itself.
    shelltest::Recorder<BikeDieEvent> deaths;
    // Hidden beforehand as well, so the last check needs OnHome to switch the stick on and not
    // merely leave it alone.
    Ui().floatingJoystick->gameObject()->SetActive(false);
    settings->OnHome();
    EXPECT_EQ(deaths.seen.size(), 1u);
    EXPECT_TRUE(Ui().floatingJoystick->gameObject()->activeInHierarchy());
}

// The chase's player, camera and listener give way: one listener is left on, the shared player's.
TEST_F(SettingPanelTest, FromTheChaseExactlyTheSharedListenerIsOn) {
    engine::GameObject* chaseCam = engine::GameObject::Create("chaseCam");
    auto* chaseListener = chaseCam->AddComponent<engine::AudioListener>();
    controller->camChaseMode = chaseCam;
    controller->audioListenerChaseMode = chaseListener;
    engine::GameObject* chasePlayer = engine::GameObject::Create("chasePlayer");
    controller->chaseModePlayer = chasePlayer->AddComponent<engine::Behaviour>();
    ASSERT_TRUE(controller->audioListener);
    // Sets up the state of a running chase: the shared listener and camera are off while the
    // chase's own are on. Each check below then sees a switch from one side to the other.
    controller->audioListener->SetEnabled(false);
    controller->cam->SetActive(false);
    Enter(GameType::RozaRoviZiZav, "TTH_Map1");
    settings->OnHome();
    // A listener counts only when it is enabled and its object is active, so the chase's one drops
    // out with its camera object, whatever its own flag says.
    int enabled = 0;
    for (engine::AudioListener* l : engine::FindObjectsOfType<engine::AudioListener>())
        enabled += l->enabled() && l->gameObject()->activeInHierarchy();
    EXPECT_EQ(enabled, 1);
    EXPECT_TRUE(controller->audioListener->enabled());
    EXPECT_TRUE(controller->cam->activeSelf());
    EXPECT_FALSE(chaseCam->activeSelf());
    EXPECT_FALSE(chasePlayer->activeSelf());
}

// Closing goes back to Playing whatever the state was (the intro's None included).
TEST_F(SettingPanelTest, TheToiletWarPausesWhileTheSettingsAreOpenAndPlaysAfter) {
    controller->GameType = GameType::ToiletWar;
    // EndGame is neither the state set by opening nor the one expected after closing, so Playing
    // at the end cannot come from restoring the old value.
    hubtest::RecordingLinks::ToiletWar().state = ToiletWarState::EndGame;
    settings->SetInfo();
    EXPECT_EQ(hubtest::Calls(),
              (std::vector<std::string>{"ToiletWar.StopCountDown", "ToiletWar.PauseTween",
                                        "ToiletWar.StopAllBotAndBoss", "ToiletWar.SetToiletWarState(0)"}));
    h.StepSeconds(0.5);
    hubtest::Calls().clear();
    settings->Close();
    // Resuming answers the pause call by call in the same order: countdown, tweens, bots and boss,
    // then the state.
    EXPECT_EQ(hubtest::Calls(),
              (std::vector<std::string>{"ToiletWar.ReCountDown", "ToiletWar.ResumeTween",
                                        "ToiletWar.StartAllBotAndBoss", "ToiletWar.SetToiletWarState(1)"}));
    EXPECT_EQ(hubtest::RecordingLinks::ToiletWar().state, ToiletWarState::Playing);
    h.StepSeconds(0.5);
    EXPECT_FALSE(settings->IsVisible());
}

TEST_F(SettingPanelTest, CloseResumesTheHideAndSeekHudOfThePlayersRoleAndTheLavaRound) {
    // The role matters for hide and seek alone, where it picks which of two HUDs comes back. A
    // null call stands for a mode that Close leaves untouched.
    const struct {
        GameType type;
        HASPlayerType role;
        const char* call;
    } cases[] = {{GameType::HideAndSeek, HASPlayerType::hidder, "HideAndSeek.HidderMoveUiSetInfo"},
                 {GameType::HideAndSeek, HASPlayerType::seeker, "HideAndSeek.SeekerMoveUiSetInfo"},
                 {GameType::LavaMode, HASPlayerType::none, "Lava.Resume"},
                 {GameType::Skarrow, HASPlayerType::none, nullptr}};
    for (const auto& c : cases) {
        controller->GameType = c.type;
        hubtest::RecordingLinks::HideAndSeek().role = c.role;
        hubtest::Calls().clear();
        // The panel was not opened first: what Close resumes follows from the current mode and
        // role, not from an earlier pause.
        settings->Close();
        EXPECT_EQ(hubtest::Calls(), c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
    }
}

} // namespace
