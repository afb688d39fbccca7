#pragma once
#include "shell/manager/GameType.h"
#include "shell/ui/StandIn.h"

#include "framework/ui/BaseUI.h"

namespace shell {

// Stand-in for the shared win panel.
class WinPanel : public framework::BaseUI {
public:
    void SetInfo(GameType gameType, int gold) {
        StandInCall("WinPanel.SetInfo(" + std::string(EnumName(gameType)) + ", " + std::to_string(gold) +
                    ")");
    }
};

} // namespace shell
