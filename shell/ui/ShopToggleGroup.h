#pragma once
#include "shell/profiles/AccessoryType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Toggle;
}

namespace shell {

class ShopPanel;

// The shop's tab bar: a toggle per outfit slot; a tab's scroll view shows exactly while its toggle is on,
// and any change hides the buy and equip buttons (the selection stays). On ShopPanel/Tabs.
class ShopToggleGroup : public engine::Behaviour {
public:
    struct ToggleUnit {
        shell::AccessoryType AccessoryType = shell::AccessoryType::Premium;
        engine::Ref<engine::Toggle> toggle;
        std::string background; // sprites, authored, not read
        std::string checkmark;
    };

    engine::Ref<ShopPanel> _shopPanel;
    std::vector<ToggleUnit> _toggles;

    void Start() override;

private:
    void OnToggle(AccessoryType type, bool isOn);
};

} // namespace shell
