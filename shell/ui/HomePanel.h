#pragma once
#include "shell/ui/SeriableBaseUI.h"
#include "shell/ui/StandIn.h"

namespace shell {

// Stand-in for the hub's home screen.
class HomePanel : public SeriableBaseUI {
public:
    void SetInfo() { StandInCall("HomePanel.SetInfo"); }
    void OnShop() { StandInCall("HomePanel.OnShop"); }
    void OnSetting() { StandInCall("HomePanel.OnSetting"); }
    void OnLeaderBoard() { StandInCall("HomePanel.OnLeaderBoard"); }
    void LoadSceneGamePlay() { StandInCall("HomePanel.LoadSceneGamePlay"); }
};

} // namespace shell
