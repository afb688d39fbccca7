/*
 * Checks what a mode controller gets from GameBase: its steps, the shared player and camera rig,
 * lighting, music, the play_level event and the save on closing. TestController passes itself as
 * GameBase's template argument and notes each step in g_steps before handing on to the base.
 * OpenMode puts such a controller into a scene of its own, and activating it runs Init; the later
 * steps come from Start on the next frames or from the test directly. Results are read from the
 * logs, the music source, the fake analytics records and the prefs.
 */
#include "tests/shell/ShellTestWorld.h"

#include "shell/Camera/FollowPlayer.h"
#include "shell/content/ShellAudio.h"
#include "shell/content/ShellInstall.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameBase.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/player/PlayerAnimator.h"

#include "framework/tracking/TrackingManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/Services.h"
#include "engine/services/analytics/FakeAnalyticsService.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace shell;
using engine::Prefs;

namespace {

// Kept outside the controller, because Init has already written its entry by the time OpenMode
// returns the pointer. Being global, it must be cleared before each test.
std::vector<std::string> g_steps;

// A mode controller that runs its steps as a mode does and notes each one before the base's work.
class TestController : public GameBase<TestController> {
public:
    // When set, the base's OnDisable is skipped, as in a mode that overrides that step without
    // calling the base.
    bool ownDisable = false;
    void SetInfo() override { g_steps.push_back("SetInfo"), GameBase::SetInfo(); }
    void LoadGame() override { g_steps.push_back("LoadGame"), GameBase::LoadGame(); }
    void StartGame() override { g_steps.push_back("StartGame"), GameBase::StartGame(); }
    void EndGame(bool isWin) override { g_steps.push_back("EndGame"), GameBase::EndGame(isWin); }
    // Runs on a later frame than Init. A test that takes no frame can therefore call a single step
    // by hand without the others following.
    void Start() override {
        SetInfo();
        LoadGame();
        StartGame();
    }

protected:
    void Init() override {
        g_steps.push_back("Init");
        GameBase::Init();
    }
    void OnDisable() override {
        if (!ownDisable) GameBase::OnDisable();
    }
};

class GameBaseTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    // Initialised after h because members follow declaration order, so the harness exists when the
    // fake is installed, and the fake is in place before SetUp makes the tracking manager.
    engine::FakeAnalyticsService& analytics =
        engine::Services::Install(std::make_unique<engine::FakeAnalyticsService>());
    GameManager* manager = nullptr;
    GameController* controller = nullptr;
    AudioManager* audio = nullptr;

    void SetUp() override {
        g_steps.clear();
        shell::SetUpWorld(h.world());
        engine::Instantiate(framework::TrackingManager::kTemplateName);
        manager = shelltest::MakeGameManager();
        controller = engine::GameObject::Create("GameController")->AddComponent<GameController>();
        audio = BuildAudioManager(AudioData::Load());
        // Gives the shared objects a frame to start before a test opens a mode.
        h.Step();
    }

    // A mode scene holding one controller of `type`, authored as a scene builder would.
    TestController* OpenMode(GameType type, bool ownDisable = false) {
        // The new scene becomes the active one so that the controller is created in it and goes
        // away when that scene is unloaded.
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("mode"));
        auto* go = engine::GameObject::Create("Controller");
        // Inactive while it is being filled in, so Init waits for the final SetActive(true). On an
        // active object Init would run inside AddComponent, before GameType and ownDisable are
        // set.
        go->SetActive(false);
        auto* c = go->AddComponent<TestController>();
        c->GameType = type;
        c->ownDisable = ownDisable;
        go->SetActive(true);
        return c;
    }
    std::vector<engine::AnalyticsRecord> PlayLevels() const { return analytics.Events("play_level"); }
};

} // namespace

TEST_F(GameBaseTest, StepsRunInOrderAndDoTheBaseWork) {
    // Set before the mode opens, because LoadGame reports this level; it returns below as the
    // parameter "6".
    manager->PlayerProfile->SkarrowProfile.Level = 6;
    TestController* c = OpenMode(GameType::Skarrow);
    // Init, on creation: the running mode, the shared player and the rig, the mode's lighting and music.
    EXPECT_EQ(g_steps, std::vector<std::string>{"Init"});
    EXPECT_EQ(controller->GameType, GameType::Skarrow);
    EXPECT_TRUE(controller->player);
    EXPECT_TRUE(FollowPlayer::Instance());
    EXPECT_TRUE(h.Logged("set Skybox"));
    ASSERT_TRUE(audio->musicSource->clip());
    EXPECT_EQ(audio->musicSource->clip()->name(), "Skarrow");
    EXPECT_FLOAT_EQ(audio->musicSource->volume(), 0.5f);
    EXPECT_TRUE(audio->musicSource->loop());
    EXPECT_TRUE(audio->musicSource->isPlaying());

    // These frames let Start run SetInfo, LoadGame and StartGame. EndGame is never called by
    // Start, so the test does it.
    h.Step(2);
    c->EndGame(true);
    EXPECT_EQ(g_steps, (std::vector<std::string>{"Init", "SetInfo", "LoadGame", "StartGame", "EndGame"}));
    EXPECT_TRUE(h.Logged("FollowPlayer.ResetCam"));
    const auto plays = PlayLevels();
    // Loading sends the event and ending the game adds none. The assertion is fatal because the
    // first record is read next.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].Param("game"), "Skarrow");
    EXPECT_EQ(plays[0].Param("level"), "6");
    // A win: the player's win pose and the win camera.
    ASSERT_TRUE(controller->player->playerAnimator->Animator());
    EXPECT_TRUE(controller->player->playerAnimator->Animator()->GetBool("win"));
    EXPECT_TRUE(h.Logged("FollowPlayer.OnWin"));
    // The win above has already logged OnWin, so without clearing, the check after the loss would
    // find the old line.
    h.ClearLogs();
    c->EndGame(false);
    EXPECT_FALSE(h.Logged("OnWin"));
}

// The level reported is that of the mode the controller's GameController names; modes without a level
// report "0". Hide and seek keeps the hub's music, the chase plays the bike course's at half volume.
TEST_F(GameBaseTest, LevelAndMusicPerMode) {
    struct Case {
        GameType type;
        const char* level;
        // Empty means the mode starts no music of its own; the volume in that row is then not
        // compared.
        std::optional<MusicType> music;
        float volume;
    };
    manager->PlayerProfile->ToiletWarProfile.currentLevel = 4;
    const Case cases[] = {{GameType::ToiletWar, "4", MusicType::ToiletWar, 0.5f},
                          {GameType::RezuvHaven, "0", MusicType::RezuvHaven, 1.0f},
                          {GameType::RozaRoviZiZav, "0", MusicType::BikeMaster, 0.5f},
                          {GameType::HideAndSeek, "0", std::nullopt, 0}};
    for (const Case& k : cases) {
        // Without this the previous mode's clip would remain, and a mode that sets none could not
        // be recognised.
        audio->musicSource->SetClip(nullptr);
        // Leaves only this mode's event, so the size of 1 holds on every round.
        analytics.records.clear();
        TestController* c = OpenMode(k.type);
        // No frame has passed since OpenMode, so Start hasn't run and this is the only LoadGame,
        // hence a single event.
        c->LoadGame();
        ASSERT_EQ(PlayLevels().size(), 1u) << EnumName(k.type);
        EXPECT_EQ(PlayLevels()[0].Param("game"), EnumName(k.type));
        EXPECT_EQ(PlayLevels()[0].Param("level"), k.level) << EnumName(k.type);
        const engine::AudioSource& music = *audio->musicSource;
        EXPECT_EQ(music.clip() != nullptr, k.music.has_value()) << EnumName(k.type);
        if (k.music && music.clip()) {
            EXPECT_EQ(music.clip()->name(), EnumName(*k.music));
            EXPECT_FLOAT_EQ(music.volume(), k.volume);
        }
        // Removed at once, so its Start never runs and no earlier controller is left beside the
        // next mode's.
        engine::Object::DestroyImmediate(c->gameObject());
    }
}

TEST_F(GameBaseTest, UnloadingTheModeSceneSavesUnlessTheControllerHasItsOwnDisableStep) {
    for (const bool ownDisable : {true, false}) {
        // The key is deleted on each round, so its presence afterwards means that this round's
        // unload saved.
        Prefs::DeleteKey("gold");
        // Different amounts tell the rounds apart: 11 must never reach the prefs, and 22 must.
        manager->PlayerProfile->Gold = ownDisable ? 11 : 22;
        OpenMode(GameType::BikeMaster, ownDisable);
        h.Step();
        engine::SceneManager::UnloadSceneAsync("mode");
        // The unload is asynchronous, so it gets a frame before the prefs are checked.
        h.Step();
        EXPECT_EQ(Prefs::HasKey("gold"), !ownDisable);
    }
    EXPECT_EQ(Prefs::GetInt("gold", -1), 22);
}
