#pragma once
#include "shell/ui/InGameBase.h"

#include "engine/routine/Routine.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace shell {
class BtnJetpackUp;
class BtnJetpackDown;
namespace Fennick_reskin {
class BtnBooster;
}
} // namespace shell

namespace skarrow {

// The course's HUD, held by UIManager.SkarrowPanel: the progress bar and count, jump, the rewarded skip,
// settings, shop, leaderboard, the jetpack booster and its two hold buttons, shown while it runs.
class SkarrowPanel : public shell::InGameBase {
public:
    engine::Ref<shell::BtnJetpackUp> btnJetpackUp;
    engine::Ref<shell::BtnJetpackDown> btnJetpackDown;
    engine::Ref<shell::Fennick_reskin::BtnBooster> btnBoosterJetPack;
    engine::Ref<engine::Image> FillProgress;
    engine::Ref<engine::Text> txtProgress;

    void LateUpdate() override;

    void SetInfo();
    void SetProgress(float value, float max);
    void Jump();
    void NextCheckpoint();
    void OpenSetting();
    void OpenShop();
    void ShowLeaderBoard();
    void OnSetting() override;
    void OnShop() override;

    // " {0}/{1}({2:0}%)": the counts as plain numbers, the share rounded with halves away from zero.
    static std::string ProgressText(float value, float max);

private:
    engine::IEnumerator Fill(float value, float max);
};

} // namespace skarrow
