#pragma once
#include "framework/ui/BaseUI.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <string>

namespace engine {
class Image;
}

namespace shell {

// The one way mode scenes come and go over the hub: loads behind a full-screen overlay with a bar, unloads
// without one. It lives with the persistent interface as UIManager::LoadingInGame; its routines run on the
// panel while it is hidden, so the panel must never deactivate itself when hidden. Each operation returns
// the panel so that an unload and a load chain in one expression.
class LoadingInGame : public framework::BaseUI {
public:
    using LoadCompleted = std::function<void(engine::AsyncOperation&)>;

    // --- authored
    engine::Ref<engine::Image> loadingBar; // its fill is the shown progress
    float fillTime = 1;                    // seconds the bar takes from empty to full; 0 or less: at once

    static constexpr float kHideDelay = 0.5f; // game seconds between the scene's activation and the hide

    LoadingInGame* LoadScene(int sceneIndex, LoadCompleted completed = {},
                             engine::LoadSceneMode mode = engine::LoadSceneMode::Additive);
    LoadingInGame* LoadScene(const std::string& sceneName, LoadCompleted completed = {},
                             engine::LoadSceneMode mode = engine::LoadSceneMode::Additive);
    // Starts the unload and returns; `completed` is not called.
    LoadingInGame* UnloadScene(int sceneIndex, std::function<void()> completed = {});
    // Unloads the scene when it is loaded (the request goes out inside this call), then calls `completed`;
    // a scene that is not loaded is a warning and `completed` runs at once.
    LoadingInGame* UnloadScene(const std::string& sceneName, std::function<void()> completed = {});

private:
    LoadingInGame* BeginLoad(std::string scene, std::function<engine::AsyncOperationPtr()> request,
                             LoadCompleted completed);
    void FillBar();
    engine::IEnumerator LoadRoutine(std::string scene, std::function<engine::AsyncOperationPtr()> request,
                                    LoadCompleted completed);
    engine::IEnumerator UnloadRoutine(std::string sceneName, std::function<void()> completed);
};

} // namespace shell
