#pragma once
#include "framework/ui/BaseUI.h"

namespace shell {

// The one pause-and-settings panel of the hub and of every mode, holding the sound and music switches.
// Its home button is the single way from any mode back to the hub: the end panels and the chase results
// call OnHome too. Built hidden but never deactivated, so its switches start with the hub.
class SettingPanel : public framework::BaseUI {
public:
    static constexpr const char* kPlacement = "Setting";

    // Opens the panel; pauses the toilet-war match (no other mode is paused here).
    void SetInfo();
    // Resumes the hide-and-seek HUD, the toilet-war match or the lava round, then closes.
    void Close();
    // Leaves the running mode (its own steps, then its scene), then resets the player, the camera and the
    // hub. Saves nothing.
    void OnHome();

private:
    void LeaveMode();
    void ReturnToHub();
};

} // namespace shell
