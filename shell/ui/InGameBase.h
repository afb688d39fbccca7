#pragma once
#include "framework/ui/BaseUI.h"

namespace shell {

// The base of the mode HUDs that carry a settings and a shop button.
class InGameBase : public framework::BaseUI {
public:
    virtual void OnSetting();
    virtual void OnShop();
};

} // namespace shell
