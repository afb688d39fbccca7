#pragma once
#include "shell/ui/StandIn.h"

#include "engine/core/Behaviour.h"

namespace shell::Fennick_reskin {

// Stand-in for the shared booster button, so that HUDs can list theirs in UIManager.listBtnBooster.
class BtnBooster : public engine::Behaviour {
public:
    bool use = false; // true while its booster runs

    void SetInfo() {
        use = false;
        StandInCall("BtnBooster.SetInfo");
    }
};

} // namespace shell::Fennick_reskin
