#pragma once
#include "shell/ui/StandIn.h"

#include "framework/ui/BaseUI.h"

namespace shell {

// Stand-in for the pause panel and its way home.
class SettingPanel : public framework::BaseUI {
public:
    void SetInfo() { StandInCall("SettingPanel.SetInfo"); }
    void Close() { StandInCall("SettingPanel.Close"); }
    void OnHome() { StandInCall("SettingPanel.OnHome"); }
};

} // namespace shell
