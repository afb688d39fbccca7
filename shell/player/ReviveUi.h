#pragma once
#include "shell/player/DeathPopup.h"

namespace shell::Fennick_reskin {

// After a trap death: continue where the player fell, for a rewarded ad, with a 15 s shield
// (UIManager.reviveUi).
class ReviveUi : public DeathPopup {
public:
    static constexpr const char* kPlacement = "revive_RezuvPrison";

    void SetInfo();
    void Revive();
    void Nothanks();
    void Close();
};

} // namespace shell::Fennick_reskin
