#pragma once
#include "framework/ui/BaseUI.h"

#include "engine/core/Object.h"

namespace engine {
class Button;
}

// The course's own shop popups (the game's real shop is the hub's); no scene carries them.
namespace prison {

class ShopUi : public framework::BaseUI {
public:
    engine::Ref<engine::Button> btnClose;
    bool isTrigger = false; // open

    void Start() override;
    // Shows the panel once; ignored while it is open.
    void SetInfo();
    void Close();
};

class ShopUiNew : public framework::BaseUI {
public:
    engine::Ref<engine::Button> btnClose;
    bool isTrigger = false;

    void SetInfo();
};

} // namespace prison
