/*
 * Opens and closes the shop panel and carries out the purchase of the entry held in
 * currentItemShop. The open and close methods keep isOpenBag in step with Show and Hide, and
 * BackShop also brings back the HUD that the hot bar turned off. A purchase goes from the entry's
 * count to the matching hot-bar slots, then to the gold and the saved count.
 */
#include "modes/Rezuv_Haven/ui/ShopItemRezuvHavenPanel.h"

#include "modes/Rezuv_Haven/HavenParts.h"
#include "modes/Rezuv_Haven/ui/IGRezuvHavenPanel.h"
#include "modes/Rezuv_Haven/ui/Item.h"
#include "modes/Rezuv_Haven/ui/ItemSelectController.h"
#include "modes/Rezuv_Haven/ui/ItemShopController.h"

#include "shell/datas/TrackingEvent.h"
#include "shell/datas/TrackingParamater.h"
#include "shell/manager/GameManager.h"

#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace Rezuv_Haven {

void ShopItemRezuvHavenPanel::SetInfo() {
    isOpenBag = true;
    Show();
}

void ShopItemRezuvHavenPanel::BackShop() {
    if (IGRezuvHavenPanel* hud = Hud()) hud->ActiveObject(true);
    isOpenBag = false;
    Hide();
}

void ShopItemRezuvHavenPanel::Close() {
    isOpenBag = false;
    Hide();
}

void ShopItemRezuvHavenPanel::SetImg(int index) {
    const ItemShopController* list = ShopList();
    if (!imgPreviewItem || !list || index < 0 || static_cast<std::size_t>(index) >= list->itemSprites.size())
        return;
    imgPreviewItem->SetColor(list->itemSprites[index]);
}

void ShopItemRezuvHavenPanel::BuyItem() {
    Item* entry = currentItemShop.get();
    const auto manager = shell::GameManager::Instance();
    if (!entry || !manager || !manager->PlayerProfile) return;
    shell::PlayerProfile& profile = *manager->PlayerProfile;
    // A price equal to the gold passes: 50 gold buys a 50-gold item and leaves 0. A refusal
    // returns before anything changes, so the entry stays chosen.
    if (profile.Gold < entry->gold) {
        engine::Debug::LogWarning(kNotEnoughGold);
        return;
    }
    if (objPreview) objPreview->SetActive(false);
    entry->quantity += 1;
    entry->SetQuantity();
    framework::TrackingManager::TrackEvent(shell::TrackingEvent::BUILD_ITEM,
                                           shell::TrackingParamater::GAME_TYPE,
                                           "Interior:" + std::string(shell::EnumName(entry->interior)));
    if (const ItemSelectController* bar = HotBar())
        for (const engine::Ref<Item>& slot : bar->listItem)
            if (slot && slot->interior == entry->interior) {
                // Slots keep their own count, so they take over the entry's new total instead of
                // adding one.
                slot->quantity = entry->quantity;
                slot->SetQuantity();
            }
    profile.AddGold(-entry->gold);
    entry->Save();
    // With the choice cleared, another call returns at the null check until an entry is chosen
    // again.
    currentItemShop = {};
}

} // namespace Rezuv_Haven
