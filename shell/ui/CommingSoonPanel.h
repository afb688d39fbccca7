#pragma once
#include "framework/ui/BaseUI.h"

namespace shell {

// The notice shown for mode cards that are not playable yet.
class CommingSoonPanel : public framework::BaseUI {
public:
    static constexpr const char* kPlacement = "commingsoon_panel";

    // An interstitial first, then the notice goes.
    void OnHide();
};

} // namespace shell
