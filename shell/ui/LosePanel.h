#pragma once
#include "shell/manager/GameType.h"
#include "shell/ui/StandIn.h"

#include "framework/ui/BaseUI.h"

namespace shell {

// Stand-in for the shared lose panel.
class LosePanel : public framework::BaseUI {
public:
    void SetInfo(GameType gameType) {
        StandInCall("LosePanel.SetInfo(" + std::string(EnumName(gameType)) + ")");
    }
};

} // namespace shell
