#pragma once
#include "shell/ui/StandIn.h"

#include "framework/ui/BaseUI.h"

namespace shell {

// Stand-in for the hub's idle-timer prompt.
class IdleInterPanel : public framework::BaseUI {
public:
    void SetInfo() { StandInCall("IdleInterPanel.SetInfo"); }
    void Close() { StandInCall("IdleInterPanel.Close"); }
};

} // namespace shell
