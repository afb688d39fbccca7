/*
 * Connects each tab toggle to its scroll view in the shop panel, matched by accessory type, and
 * has the panel hide its action buttons on every toggle change.
 */
#include "shell/ui/ShopToggleGroup.h"

#include "shell/ui/ShopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace shell {

void ShopToggleGroup::Start() {
    for (const ToggleUnit& unit : _toggles) {
        if (!unit.toggle) continue;
        // Copied so that the listener keeps its own value instead of a reference into the loop.
        const AccessoryType type = unit.AccessoryType;
        unit.toggle->onValueChanged.AddListener(this, [this, type](bool isOn) { OnToggle(type, isOn); });
    }
}

void ShopToggleGroup::OnToggle(AccessoryType type, bool isOn) {
    if (!_shopPanel) return;
    const auto tab = _shopPanel->ShopItems().find(type);
    if (tab != _shopPanel->ShopItems().end() && tab->second.scrollRect)
        tab->second.scrollRect->gameObject()->SetActive(isOn);
    _shopPanel->SwapToggle();
}

} // namespace shell
