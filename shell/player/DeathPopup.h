#pragma once
#include "framework/ui/BaseUI.h"

#include <functional>
#include <string>

namespace shell::Fennick_reskin {

class Player;

// What the shared player's death popups share: the prison HUD they hide and show, the MREC under them,
// and the opening 2 s of real time after a death (also at time scale 0).
class DeathPopup : public framework::BaseUI {
public:
    bool isTrigger = false; // open or opening

    static constexpr float kOpenDelay = 2.f; // real seconds

protected:
    // Nothing while open or opening (false). Otherwise hides the prison HUD and shows the popup with its
    // MREC after the delay, unless the player has gone back to the hub by then.
    bool OpenLater(std::string mrecPlacement);
    static Player* SharedPlayer();
    static void ShowHud(bool shown);
    // Whether the player's trap contacts count.
    static void ArmTraps(bool armed);
    static void ShowMrec(const std::string& placement);
    static void HideMrec();
    // A rewarded ad; `onReward` runs only when it pays out.
    void ShowRewarded(const std::string& placement, std::function<void()> onReward);
};

} // namespace shell::Fennick_reskin
