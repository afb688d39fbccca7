#pragma once
#include "shell/ui/InGameBase.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <string>

namespace engine {
class Text;
}
namespace shell {
class BtnJetpackUp;
class BtnJetpackDown;
namespace Fennick_reskin {
class BtnBooster;
}
} // namespace shell

namespace lava_mode::LavaMode {

// The round's HUD (UIManager.LmInGamePanel): the countdown texts, jump, settings and leaderboard buttons,
// three booster buttons and the jetpack hold buttons, shown while the jetpack runs.
class LMInGamePanel : public shell::InGameBase {
public:
    // --- authored
    engine::Ref<engine::Text> _txtCountDown;
    engine::Ref<shell::BtnJetpackUp> _btnJetpackUp;
    engine::Ref<shell::BtnJetpackDown> _btnJetpackDown;
    engine::Ref<shell::Fennick_reskin::BtnBooster> _btnBoosterJetPack;
    engine::Ref<shell::Fennick_reskin::BtnBooster> _btnBoosterSpeedUp;
    engine::Ref<shell::Fennick_reskin::BtnBooster> _btnBoosterShield;

    // The HUD of the persistent interface, or null.
    static LMInGamePanel* Current();

    void Update() override;

    // Shows "textFirst N textSecond" from `time` down to 1 at 1-s steps, then hides the text and calls back.
    void CountDown(std::string textFirst, float time, std::string textSecond, std::function<void()> callback);
    void HideCountDown();
    void HidePanel();
    void ShowPanel() { Show(); }
    void Resume() { _isPause = false; }
    void SetPause(bool pause) { _isPause = pause; }
    bool IsPause() const { return _isPause; }
    void OnSetting() override;
    void Jump();
    void ShowLeaderBoard();

private:
    engine::IEnumerator CountDownRoutine(std::string textFirst, float time, std::string textSecond,
                                         std::function<void()> callback);
    engine::Coroutine _countDown;
    bool _isPause = false;
};

} // namespace lava_mode::LavaMode
