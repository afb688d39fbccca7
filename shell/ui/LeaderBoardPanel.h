#pragma once
#include "shell/ui/StandIn.h"

#include "framework/ui/BaseUI.h"

#include "engine/core/Object.h"

namespace shell {

class LeaderBoardManager;

// Stand-in for the leaderboard view. The simulated board itself, `leaderboardManager`, is real and lives
// on the same object.
class LeaderBoardPanel : public framework::BaseUI {
public:
    engine::Ref<LeaderBoardManager> leaderboardManager;

    void ShowBG() { StandInCall("LeaderBoardPanel.ShowBG"); }
    void HideBG() { StandInCall("LeaderBoardPanel.HideBG"); }
    void Hide() { StandInCall("LeaderBoardPanel.Hide"); }
    void SetInfo() { StandInCall("LeaderBoardPanel.SetInfo"); }
    void SetInfoForSecondPanel() { StandInCall("LeaderBoardPanel.SetInfoForSecondPanel"); }
    void UpdatePlayerCupPoints(int) { StandInCall("LeaderBoardPanel.UpdatePlayerCupPoints"); }
    void AnimatePlayerRankChange(int, int) { StandInCall("LeaderBoardPanel.AnimatePlayerRankChange"); }
};

} // namespace shell
