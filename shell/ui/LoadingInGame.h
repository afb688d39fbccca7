#pragma once
#include "shell/ui/StandIn.h"

#include "framework/ui/BaseUI.h"

#include "engine/core/Scene.h"

#include <functional>
#include <string>

namespace shell {

// Stand-in for the mode-scene loading overlay.
class LoadingInGame : public framework::BaseUI {
public:
    void LoadScene(int sceneIndex, std::function<void()> = {},
                   engine::LoadSceneMode = engine::LoadSceneMode::Additive) {
        StandInCall("LoadingInGame.LoadScene(" + std::to_string(sceneIndex) + ")");
    }
    void LoadScene(const std::string& sceneName, std::function<void()> = {},
                   engine::LoadSceneMode = engine::LoadSceneMode::Additive) {
        StandInCall("LoadingInGame.LoadScene(" + sceneName + ")");
    }
    void UnloadScene(int sceneIndex, std::function<void()> = {}) {
        StandInCall("LoadingInGame.UnloadScene(" + std::to_string(sceneIndex) + ")");
    }
    void UnloadScene(const std::string& sceneName, std::function<void()> = {}) {
        StandInCall("LoadingInGame.UnloadScene(" + sceneName + ")");
    }
};

} // namespace shell
