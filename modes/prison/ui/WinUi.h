#pragma once
#include "framework/ui/BaseUI.h"

#include "engine/core/Object.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace prison::Fennick_reskin {

class TimeMap;

// The win popup (UI/Canvas/winUi): the finish shows it with the run's time and stops the clock; its button
// restarts the course from checkpoint 0 a second later (scene 3 unloaded and loaded again).
class WinUi : public framework::BaseUI {
public:
    static constexpr const char* kPlacement = "win";
    static constexpr float kRestartDelay = 1; // seconds of real time

    engine::Ref<engine::Text> timeRecord;
    engine::Ref<engine::Button> PlayAgain;
    engine::Ref<TimeMap> timeMap;
    bool isTrigger = false; // open

    void Start() override;
    void OnDestroy() override;

    void SetInfo();
    void Close();
    void UpdateTimeRecord(const std::string& time);

private:
    void Restart();
    void OnSceneLoaded(int buildIndex);
    int sceneLoadedId_ = 0;
};

} // namespace prison::Fennick_reskin
