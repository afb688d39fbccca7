/*
 * Keeps each shop item's state in the preferences and on its buttons, and dresses one material
 * from the items. Loading and saving both end in UpdateUI, so code that changes itemType calls
 * SaveItem to store it and refresh the buttons. The controller reads itemType from the items in
 * memory, so they must be loaded before its check.
 */
#include "modes/prison/side/ItemShop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"

namespace prison::Fennick_reskin {
namespace {

void Shown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

} // namespace

void ItemShop::LoadItem() {
    const std::string key = Key(id);
    if (engine::Prefs::HasKey(key)) {
        const int stored = engine::Prefs::GetInt(key);
        // The range is tested before the cast: 0 to 4 pass, while a stored 7 is logged and
        // itemType stays.
        if (stored >= 0 && stored <= static_cast<int>(ItemType::unequip))
            itemType = static_cast<ItemType>(stored);
        else
            engine::Debug::LogError("{0}: stored {1} = {2} is no item type; it is kept as it was",
                                    gameObject()->name, key, stored);
    }
    UpdateUI();
}

void ItemShop::SaveItem() {
    engine::Prefs::SetInt(Key(id), static_cast<int>(itemType));
    UpdateUI();
}

void ItemShop::UpdateUI() {
    // Each button stands for the action still open, so an equipped item offers btnUnequip and an
    // unequipped one btnEquip; with none, all four are hidden.
    Shown(btnBuy, itemType == ItemType::buy);
    Shown(btnReward, itemType == ItemType::reward);
    Shown(btnUnequip, itemType == ItemType::equip);
    Shown(btnEquip, itemType == ItemType::unequip);
}

void ItemShopController::CheckItemShopEquip() {
    for (const engine::Ref<ItemShop>& item : itemShop) {
        if (!item) continue;
        if (item->itemType == ItemShop::ItemType::equip) {
            engine::Debug::Log("Equip Item: {0}", item->id);
            if (material) material->SetMainTexture(item->materialTexture);
            return;
        }
        // With no item equipped the default stays on; an empty list leaves the material untouched.
        if (material) material->SetMainTexture(defaultTexture);
    }
}

} // namespace prison::Fennick_reskin
