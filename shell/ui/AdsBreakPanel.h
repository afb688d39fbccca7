#pragma once
#include "shell/ui/StandIn.h"

#include "framework/ui/BaseUI.h"

namespace shell {

// Stand-in for the ad-break countdown.
class AdsBreakPanel : public framework::BaseUI {
public:
    void SetInfo(int reward) { StandInCall("AdsBreakPanel.SetInfo(" + std::to_string(reward) + ")"); }
};

} // namespace shell
