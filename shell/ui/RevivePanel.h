#pragma once
#include "shell/manager/GameType.h"
#include "shell/ui/StandIn.h"

#include "framework/ui/BaseUI.h"

namespace shell {

// Stand-in for the shared revive offer.
class RevivePanel : public framework::BaseUI {
public:
    void SetInfo(GameType gameType) {
        StandInCall("RevivePanel.SetInfo(" + std::string(EnumName(gameType)) + ")");
    }
};

} // namespace shell
