#pragma once
#include "shell/ui/InGameBase.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace BikeMaster {

// The bike course's HUD (UIManager.bikeMasterPanel): the progress bar and its text, the jump and rewarded
// skip buttons, settings, shop and leaderboard.
class BikeMasterPanel : public shell::InGameBase {
public:
    // --- authored
    engine::Ref<engine::Image> FillProgress;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::GameObject> JumpBtn;

    static constexpr float kFillSeconds = 0.5f;

    static BikeMasterPanel* Current();
    // " 7/50(14%)": the percentage rounded, halves away from zero.
    static std::string ProgressText(float value, float max);

    void SetInfo() { Show(); }
    void Jump();
    void NextCheckpoint();
    void SetProgress(float value, float max) { SmoothSetProgress(value, max); }
    void SmoothSetProgress(float value, float max);
    void OpenSetting() { OnSetting(); }
    void OpenShop() { OnShop(); }
    void ShowLeaderBoard();

private:
    engine::IEnumerator Fill(float value, float max);
};

} // namespace BikeMaster
