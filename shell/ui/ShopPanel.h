#pragma once
#include "shell/ui/SeriableBaseUI.h"
#include "shell/ui/StandIn.h"

namespace shell {

// Stand-in for the outfit shop.
class ShopPanel : public SeriableBaseUI {
public:
    void SetInfo() { StandInCall("ShopPanel.SetInfo"); }
};

} // namespace shell
