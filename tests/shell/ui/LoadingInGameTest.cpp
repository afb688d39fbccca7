/*
 * Runs the hub's scene loader against scenes that load and unload in a stepped test world, and
 * checks its overlay, its bar and its callbacks together. Loads and unloads finish on later
 * frames, so a test starts one, reads the state at once, steps the harness and reads again. The
 * fixture takes the loader from the hub's own interface, and the callbacks write into locals of
 * the test body, which outlive the steps taken there.
 */
#include "HubWorld.h"

#include "shell/ui/LoadingInGame.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

namespace {

using engine::SceneManager;

// Tells one copy from two, which IsSceneLoaded can't. Each comparison adds 0 or 1, so no match
// gives 0.
int Copies(std::string_view name) {
    int n = 0;
    for (int i = 0; i < SceneManager::sceneCount(); ++i)
        n += SceneManager::GetSceneAt(i).name() == name;
    return n;
}

// The hub's own loader, as modes call it.
class LoadingInGame : public hubtest::HubWorld {
protected:
    shell::LoadingInGame* loader = nullptr;
    // A failed ASSERT here makes GoogleTest skip the test body, so tests use loader without a null
    // check.
    void SetUp() override {
        HubWorld::SetUp();
        loader = Ui().LoadingInGame.get();
        ASSERT_NE(loader, nullptr);
    }
    float Bar() const { return loader->loadingBar->fillAmount(); }
};

// fillTime 1 s: the bar is linear, and the overlay goes 0.5 s after the scene, not when the bar is full.
TEST_F(LoadingInGame, ALoadShowsTheOverlayAtOnceAndHidesItHalfASecondAfterTheScene) {
    EXPECT_FLOAT_EQ(loader->fillTime, 1.f);
    int calls = 0;
    bool doneInCall = false;
    EXPECT_EQ(loader->LoadScene(
                  shell::BuildConstants::Scenes::HideAndSeek,
                  [&](engine::AsyncOperation& op) {
                      ++calls;
                      doneInCall = op.isDone();
                  },
                  engine::LoadSceneMode::Additive),
              loader);
    EXPECT_TRUE(loader->IsVisible());
    EXPECT_FLOAT_EQ(Bar(), 0.f);
    ASSERT_TRUE(h.StepUntil([] { return SceneManager::IsSceneLoaded("HideAndSeek"); }, 10));
    h.Step(1); // the routine sees the operation done on the frame after
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(doneInCall);
    h.StepSeconds(0.25);
    EXPECT_TRUE(loader->IsVisible());
    // With fillTime 1 the fill equals the seconds since the load began: 0.25 s plus the few frames
    // the scene took gives about 0.3, hence the wide tolerance.
    EXPECT_NEAR(Bar(), 0.3f, 0.06f);
    // 0.25 + 0.3 = 0.55 s after the scene, just past the 0.5 s hold.
    h.StepSeconds(0.3);
    EXPECT_FALSE(loader->IsVisible());
    EXPECT_LT(Bar(), 1.f); // the hidden bar keeps filling on its own
    EXPECT_EQ(calls, 1);
}

TEST_F(LoadingInGame, AnUnloadByNameOfALoadedSceneCallsBackOnceAfterItIsGone) {
    SceneManager::LoadScene("LM_Map_3", engine::LoadSceneMode::Additive);
    h.Step(1);
    ASSERT_TRUE(SceneManager::IsSceneLoaded("LM_Map_3"));
    int calls = 0;
    bool goneAtCall = false;
    loader->UnloadScene(std::string("LM_Map_3"), [&] {
        ++calls;
        goneAtCall = !SceneManager::IsSceneLoaded("LM_Map_3");
    });
    // The scene is still on its way out, so the callback has to wait for a later frame.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(loader->IsVisible());
    h.Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(goneAtCall);
    EXPECT_FALSE(loader->IsVisible());
}

TEST_F(LoadingInGame, AnUnloadByNameOfASceneThatIsNotLoadedWarnsAndCallsBackInsideTheCall) {
    int calls = 0;
    loader->UnloadScene(std::string("LM_Map_3"), [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(h.Logged("Attempted to unload scene 'LM_Map_3' which is not loaded or doesn't exist.",
                         engine::LogLevel::Warning));
    h.Step(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(LoadingInGame, AnUnloadByIndexReturnsAtOnceWithoutOverlayOrCallback) {
    SceneManager::LoadScene(shell::BuildConstants::Scenes::HideAndSeek, engine::LoadSceneMode::Additive);
    h.Step(1);
    int calls = 0;
    // The index overload returns the loader for chaining, but doesn't run the callback passed to
    // it: calls is still 0 after the scene has gone.
    EXPECT_EQ(loader->UnloadScene(shell::BuildConstants::Scenes::HideAndSeek, [&] { ++calls; }), loader);
    EXPECT_FALSE(loader->IsVisible());
    h.Step(3);
    EXPECT_FALSE(SceneManager::IsSceneLoaded("HideAndSeek"));
    EXPECT_EQ(calls, 0);
}

TEST_F(LoadingInGame, AnUnloadChainedWithALoadOfTheSameNameLeavesOneCopy) {
    SceneManager::LoadScene("LM_Map_3", engine::LoadSceneMode::Additive);
    h.Step(1);
    // The load is asked for before any frame has passed since the unload. A count of 1 rules out
    // both a second copy and an unload that took the new one.
    loader->UnloadScene(std::string("LM_Map_3"))->LoadScene(std::string("LM_Map_3"));
    EXPECT_TRUE(loader->IsVisible());
    h.StepSeconds(1);
    EXPECT_EQ(Copies("LM_Map_3"), 1);
    EXPECT_FALSE(loader->IsVisible());
}

// A scene outside the build table never loads: the overlay must not stay up over the hub.
TEST_F(LoadingInGame, ARefusedLoadHidesTheOverlayAtOnceWithAnErrorAndNoCallback) {
    int calls = 0;
    loader->LoadScene(99, [&](engine::AsyncOperation&) { ++calls; });
    loader->LoadScene(std::string("NoSuchScene"), [&](engine::AsyncOperation&) { ++calls; });
    EXPECT_TRUE(h.Logged("LoadingInGame: scene '99' was refused", engine::LogLevel::Error));
    EXPECT_TRUE(h.Logged("LoadingInGame: scene 'NoSuchScene' was refused", engine::LogLevel::Error));
    h.Step(1);
    EXPECT_FALSE(loader->IsVisible());
    h.StepSeconds(1);
    EXPECT_EQ(calls, 0);
    // Just the hub's scene is left; neither refused load added one.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(LoadingInGame, AFillTimeOfZeroOrLessFillsTheBarAtOnce) {
    for (const float fill : {0.f, -1.f}) {
        loader->fillTime = fill;
        loader->LoadScene(shell::BuildConstants::Scenes::BikeMaster);
        EXPECT_FLOAT_EQ(Bar(), 1.f) << fill;
        h.StepSeconds(1);
        EXPECT_FLOAT_EQ(Bar(), 1.f) << fill;
        // Takes the scene out again so that the next pass loads it afresh.
        loader->UnloadScene(shell::BuildConstants::Scenes::BikeMaster);
        h.Step(2);
    }
}

} // namespace
