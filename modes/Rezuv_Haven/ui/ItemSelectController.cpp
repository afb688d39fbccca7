/*
 * Handles the hot bar as a whole: dropping the current choice, switching the selection frames off
 * and handing the screen over to the shop. UnSelect works on the player's build part, the others
 * on the slots in listItem. Null slots, and a missing build part, HUD or shop panel, are passed
 * over.
 */
#include "modes/Rezuv_Haven/ui/ItemSelectController.h"

#include "modes/Rezuv_Haven/HavenParts.h"
#include "modes/Rezuv_Haven/PlayerBuildItem.h"
#include "modes/Rezuv_Haven/items/ItemBag.h"
#include "modes/Rezuv_Haven/ui/IGRezuvHavenPanel.h"
#include "modes/Rezuv_Haven/ui/Item.h"
#include "modes/Rezuv_Haven/ui/ShopItemRezuvHavenPanel.h"

#include "engine/core/GameObject.h"

namespace Rezuv_Haven {

void ItemSelectController::UnSelect() {
    if (PlayerBuildItem* build = BuildPart()) {
        if (ItemBag* ghost = build->itembag.get()) {
            ghost->SetRigidbodyKinematic(true);
            ghost->DestroyItem();
            build->itembag = {};
        }
        // The ghost reference is emptied just above, so selectedItem falls to 0 whether or not
        // there was a ghost.
        if (!build->itembag) build->selectedItem = 0;
    }
    currentItem = shell::Interior::None;
    if (IGRezuvHavenPanel* hud = Hud(); hud && hud->buildItem) hud->buildItem->SetActive(false);
}

void ItemSelectController::UnActiveSelectItem() {
    // One empty slot is enough; with a full bar the frames stay as they are.
    for (const engine::Ref<Item>& slot : listItem)
        if (slot && slot->interior == shell::Interior::None) {
            AllFramesOff();
            return;
        }
}

void ItemSelectController::OpenShopItem() {
    ShopItemRezuvHavenPanel* shop = ShopPanel();
    if (shop && shop->objPreview) shop->objPreview->SetActive(false);
    if (IGRezuvHavenPanel* hud = Hud()) hud->ActiveObject(false);
    if (shop) shop->SetInfo();
    for (const engine::Ref<Item>& slot : GetAllSelectItems())
        if (slot && slot->selectItem) slot->selectItem->SetActive(false);
}

void ItemSelectController::AllFramesOff() {
    for (const engine::Ref<Item>& slot : listItem)
        if (slot && slot->selectItem) slot->selectItem->SetActive(false);
}

Item* ItemSelectController::SlotAt(int position) const {
    // The sign is tested before the cast, since -1 would turn into a huge size_t. With 5 slots,
    // position 4 gives the last one and 5 gives null.
    return position >= 0 && static_cast<std::size_t>(position) < listItem.size() ? listItem[position].get()
                                                                                 : nullptr;
}

} // namespace Rezuv_Haven
