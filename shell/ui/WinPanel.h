#pragma once
#include "shell/manager/BlockMode.h"
#include "shell/manager/GameType.h"

#include "framework/ui/BaseUI.h"

#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace shell {

// The shared win panel of five modes: the round's gold, a rewarded double, 15 leaderboard cups, and the
// way on into the mode, routed by the GameType it was opened with. UI/Canvas/WinPanel, hidden between wins.
class WinPanel : public framework::BaseUI {
public:
    static constexpr int kWinCups = 15;

    GameType gameType = GameType::None;
    BlockMode blockMode = BlockMode::none; // authored, not read: the running variant is GameManager's
    engine::Ref<engine::Text> txtWinGold;
    engine::Ref<engine::Text> txtX2Reward;
    int AmountGold = 0; // doubled by the double reward, until the next SetInfo

    void SetInfo(GameType _gameType, int _AmountGold);
    // The panel and its compact leaderboard, then the cups after their fly-in: also how the rating
    // prompt brings a waiting win panel back.
    void ShowWithCups();

    void XRewardButton();
    void NoThankButton();
    void OnHome();
    void AddingMoreGold();

private:
    // The round's gold and the mode's next step, by the stored type; `doubled` for the rewarded double.
    void PayAndContinue(bool doubled);
};

} // namespace shell
