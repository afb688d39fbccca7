#pragma once
#include "shell/manager/GameType.h"
#include "shell/ui/StandIn.h"

#include "framework/ui/BaseUI.h"

#include "engine/tween/Tween.h"

namespace shell {

class WinPanel;

// Stand-in for the store-rating prompt: it never opens, so callers carry on as after a declined prompt.
class RatingPanel : public framework::BaseUI {
public:
    bool ShowInfo(GameType gameType, WinPanel* = nullptr) {
        StandInCall("RatingPanel.ShowInfo(" + std::string(EnumName(gameType)) + ")");
        return false;
    }
    void StopShowRate() { StandInCall("RatingPanel.StopShowRate"); }
    void CountDownShowRate() { StandInCall("RatingPanel.CountDownShowRate"); }

    engine::Tween tweneer; // the pending craft haven prompt
};

} // namespace shell
