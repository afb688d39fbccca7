#pragma once
#include "framework/ui/BaseUI.h"

#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace prison::Fennick_reskin {

// The course's pause popup (UI/Canvas/SettingSoundUi): time stands still while it shows.
class SettingSoundUi : public framework::BaseUI {
public:
    void SetInfo();
    void Close();
};

// The no-connection popup (UI/Canvas/WifiUi): pauses the game until its refresh button finds a network.
class WifiUi : public framework::BaseUI {
public:
    engine::Ref<engine::Button> btn_Refresh;
    bool isTrigger = false; // open

    void Start() override;
    void SetInfo();
    // Resumes on any network, mobile data included; with none the press does nothing.
    void Close();
};

// Watches the device's network while the course runs and opens the no-connection popup when there is none.
class WifiChecker : public engine::Behaviour {
public:
    void Update() override { CheckWifi(); }
    void CheckWifi();
};

} // namespace prison::Fennick_reskin
