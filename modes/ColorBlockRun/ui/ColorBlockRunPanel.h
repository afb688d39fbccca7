#pragma once
#include "modes/ColorBlockRun/data/LevelTables.h"

#include "shell/game_event/ColorBlockCoolDownUpdateEvent.h"
#include "shell/manager/BlockMode.h"

#include "framework/ui/BaseUI.h"

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <string>
#include <variant>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace shell {
class BlockDropEvent;
class BtnJetpackDown;
class BtnJetpackUp;
class DoneSpawnBlockEvent;
class GameWinEvent;
class PlayerDieEvent;
namespace Fennick_reskin {
class BotDieEvent;
class BtnBooster;
} // namespace Fennick_reskin
} // namespace shell

namespace ColorBlockRun {

// The level row handed to the HUD: the track's, the arena's, or none.
using LevelRow = std::variant<std::monostate, RunRow, DropRow>;

// The in-game HUD of both variants and the clock of their rounds: the READY/GO introduction, then one
// count per round whose end raises BlockDropEvent. UI/Canvas/colorBlockRunPanel, hidden between games
// (hiding does not deactivate it).
class ColorBlockRunPanel : public framework::BaseUI {
public:
    // --- authored
    engine::Ref<engine::Image> imgColorBar;
    engine::Ref<engine::Text> countDownTxt, colorTxt, turnTxt, textStart;
    engine::Ref<engine::GameObject> readyGo, goGo;
    engine::Ref<shell::BtnJetpackUp> btnJetpackUp;
    engine::Ref<shell::BtnJetpackDown> btnJetpackDown;
    engine::Ref<shell::Fennick_reskin::BtnBooster> btnBoosterJetPack;

    shell::BlockMode currentMode = shell::BlockMode::none;
    DropRow colorDropData;
    RunRow colorRunData;
    bool isCountdownRunning = false;
    float currentTime = 0; // seconds left in the count
    static constexpr float UPDATE_INTERVAL = 1.0f;

    static constexpr float kStartCaptionSeconds = 1, kReadySeconds = 0.5f, kReadyHoldSeconds = 1.7f,
                           kGoSeconds = 2;

    // Starts the HUD for a game; an introduction or count still running from an earlier game stops first.
    void SetInfo(shell::BlockMode mode, const LevelRow& levelData, const std::string& turn);
    void PauseCountdown() { isCountdownRunning = false; }
    void OnCoolDownUpdate(int current);
    void OnCoolDownFinished();
    float GetCurrentRoundTime() const;
    void SetTurn(const std::string& turn);
    void SetColorName(const std::string& name);
    void SetBarColor(engine::Color color);

    // --- buttons
    void Jump();
    void Setting();
    void SkinShop();
    void ShowLeaderBoard();
    void OnHome() { StopAllCoroutines(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::IEnumerator IeGameStartCountdown();
    engine::IEnumerator IeStartCountDown();
    void OnDoneSpawnBlock(shell::DoneSpawnBlockEvent&);
    void OnGameWin(shell::GameWinEvent&);
    void OnPlayerDie(shell::PlayerDieEvent&);
    void OnBotDie(shell::Fennick_reskin::BotDieEvent&) {}
    void StopAndHide();
    void SetUseJoystick(bool on);

    std::unique_ptr<shell::ColorBlockCoolDownUpdateEvent> colorBlockCoolDownUpdateEvent;
};

} // namespace ColorBlockRun
