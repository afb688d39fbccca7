#pragma once
#include "shell/player/DeathPopup.h"

namespace shell::Fennick_reskin {

// After a teleporting trap's death: move on to the next checkpoint, for a rewarded ad
// (UIManager.checkPointSkipUi).
class CheckPointSkipUi : public DeathPopup {
public:
    static constexpr const char* kPlacement = "skip_RezuvPrison";

    void SetInfo();
    void Skip();
    void TeleNextCheckPoint();
    void Nothank();
    void Close();
};

} // namespace shell::Fennick_reskin
