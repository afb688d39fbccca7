/*
 * Loads scenes asynchronously behind an overlay with a progress bar, and unloads them without it.
 * Both LoadScene overloads wrap their request in a closure for BeginLoad, which shows the overlay
 * and starts LoadRoutine; that routine waits for the operation, calls the callback and hides the
 * overlay. Methods return this so that calls can be chained.
 */
#include "shell/ui/LoadingInGame.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace shell {

LoadingInGame* LoadingInGame::LoadScene(int sceneIndex, LoadCompleted completed, engine::LoadSceneMode mode) {
    // The closure delays the request until LoadRoutine runs, after the overlay is up. The index as
    // text serves only the error message.
    return BeginLoad(
        std::to_string(sceneIndex),
        [sceneIndex, mode] { return engine::SceneManager::LoadSceneAsync(sceneIndex, mode); },
        std::move(completed));
}

LoadingInGame* LoadingInGame::LoadScene(const std::string& sceneName, LoadCompleted completed,
                                        engine::LoadSceneMode mode) {
    return BeginLoad(
        sceneName, [sceneName, mode] { return engine::SceneManager::LoadSceneAsync(sceneName, mode); },
        std::move(completed));
}

LoadingInGame* LoadingInGame::UnloadScene(int sceneIndex, std::function<void()> /*completed*/) {
    engine::SceneManager::UnloadSceneAsync(sceneIndex);
    return this;
}

LoadingInGame* LoadingInGame::UnloadScene(const std::string& sceneName, std::function<void()> completed) {
    StartCoroutine(UnloadRoutine(sceneName, std::move(completed)));
    return this;
}

LoadingInGame* LoadingInGame::BeginLoad(std::string scene, std::function<engine::AsyncOperationPtr()> request,
                                        LoadCompleted completed) {
    FillBar();
    Show();
    StartCoroutine(LoadRoutine(std::move(scene), std::move(request), std::move(completed)));
    return this;
}

// The bar runs on its own clock: it says nothing about the real progress.
void LoadingInGame::FillBar() {
    if (!loadingBar) return;
    // Also keeps the division by fillTime below away from zero.
    if (fillTime <= 0) {
        loadingBar->SetFillAmount(1);
        return;
    }
    loadingBar->SetFillAmount(0);
    // The value runs in seconds and is divided back to a fraction: 2 seconds into a fillTime of 4
    // fills half the bar.
    engine::Tweens::Float(0, fillTime, fillTime,
                          [bar = loadingBar, time = fillTime](float v) {
                              if (bar) bar->SetFillAmount(v / time);
                          })
        .SetEase(engine::Ease::Linear)
        .SetLink(this);
}

// Parameters are taken by value because the routine outlives the call that started it.
engine::IEnumerator LoadingInGame::LoadRoutine(std::string scene,
                                               std::function<engine::AsyncOperationPtr()> request,
                                               LoadCompleted completed) {
    const engine::AsyncOperationPtr operation = request();
    if (!operation) {
        // A scene outside the build table never loads: an overlay left up would hold the game.
        engine::Debug::LogError("LoadingInGame: scene '{0}' was refused; nothing is loaded", scene);
        Hide();
        co_return;
    }
    engine::WaitUntil loaded([operation] { return operation->isDone(); });
    co_await loaded;
    operation->allowSceneActivation = true;
    if (completed) completed(*operation);
    // The overlay stays up for kHideDelay after the callback has run.
    co_await engine::WaitForSeconds(kHideDelay);
    Hide();
}

engine::IEnumerator LoadingInGame::UnloadRoutine(std::string sceneName, std::function<void()> completed) {
    const engine::Scene scene = engine::SceneManager::GetSceneByName(sceneName);
    if (scene.IsValid() && scene.isLoaded()) {
        const engine::AsyncOperationPtr operation = engine::SceneManager::UnloadSceneAsync(sceneName);
        // A refused unload gives no operation and counts as finished, so the wait cannot hang on
        // it.
        engine::WaitUntil unloaded([operation] { return !operation || operation->isDone(); });
        co_await unloaded;
    } else {
        engine::Debug::LogWarning("Attempted to unload scene '{0}' which is not loaded or doesn't exist.",
                                  sceneName);
    }
    // Runs even when the scene was not loaded, so a caller waiting on it still goes on.
    if (completed) completed();
}

} // namespace shell
