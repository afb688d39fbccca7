/*
 * Serves two roles with one class: an entry of the furniture shop and a slot of the hot bar.
 * SetItemIndex on an entry leaves its kind and itself in the bar's nextItem and dataChange;
 * CheckItemChange copies them into the chosen slot; GetItemIndex selects that slot and swaps the
 * ghost. The slots and entries meet through the fields of ItemSelectController, so the order in
 * which those are written matters.
 */
#include "modes/Rezuv_Haven/ui/Item.h"

#include "modes/Rezuv_Haven/HavenParts.h"
#include "modes/Rezuv_Haven/PlayerBuildItem.h"
#include "modes/Rezuv_Haven/items/ItemBag.h"
#include "modes/Rezuv_Haven/ui/IGRezuvHavenPanel.h"
#include "modes/Rezuv_Haven/ui/ItemSelectController.h"
#include "modes/Rezuv_Haven/ui/ItemShopController.h"
#include "modes/Rezuv_Haven/ui/ShopItemRezuvHavenPanel.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameManager.h"

#include "framework/lib/PrefsUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Rezuv_Haven {

using framework::PrefsUtils;
using shell::Interior;

namespace {

// The kind's numeric value is the pool's id. Null means no manager, no piece from the pool, or a
// template without ItemBag; that last case is logged.
ItemBag* TakePiece(Interior kind) {
    const auto manager = shell::GameManager::Instance();
    if (!manager) return nullptr;
    engine::GameObject* go = manager->Pool.InstantiateItemById(static_cast<int>(kind));
    ItemBag* bag = go ? go->GetComponent<ItemBag>() : nullptr;
    if (go && !bag)
        engine::Debug::LogError("The furniture template of {0} has no ItemBag", shell::EnumName(kind));
    return bag;
}

} // namespace

void Item::Start() {
    // Keeps a count that was already loaded from being read over a second time.
    if (!loaded_) Load();
    SetQuantity();
}

// --- hot-bar slot

void Item::GetItemIndex() {
    if (IGRezuvHavenPanel* hud = Hud(); hud && hud->buildItem)
        hud->buildItem->SetActive(interior != Interior::None);
    ItemSelectController* bar = HotBar();
    if (!bar) return;
    bar->currentItem = interior;
    bar->numberItem = idItem;
    // While the bag is open the selection frames are left as they are.
    if (!IsOpenBag()) {
        bar->AllFramesOff();
        TurnOnSelectItem();
    }
    if (PlayerBuildItem* build = BuildPart()) {
        build->selectedItem = static_cast<int>(interior);
        // The old ghost goes back to the pool before a new one is taken, so PlayerBuildItem holds
        // one at a time. If the pool yields nothing, itembag stays empty and the HUD's BuildItem
        // returns early.
        if (ItemBag* old = build->itembag.get()) {
            old->SetRigidbodyKinematic(true);
            old->DestroyItem();
            build->itembag = {};
        }
        if (ItemBag* ghost = TakePiece(interior)) {
            ghost->SetInfo(interior);
            InitializeItemBag(ghost);
            build->itembag = ghost;
        }
    }
    // A shop choice made while no slot was selected is still waiting in nextItem; choosing a slot
    // applies it here.
    CheckItemChange();
}

void Item::TurnOnSelectItem() {
    if (selectItem) selectItem->SetActive(true);
}

// An empty slot shows no number and also deselects: numberItem 0 means that no slot is chosen, and
// CheckItemChange then stops at its first test.
void Item::SetQuantity() {
    if (interior != Interior::None) {
        if (txtQuantity) txtQuantity->SetText(std::to_string(quantity));
        return;
    }
    if (txtQuantity) txtQuantity->SetText("");
    if (ItemSelectController* bar = HotBar()) bar->numberItem = 0;
}

// Gives the bar's mask to an empty slot of type emty. A filled slot gets its picture in
// CheckItemChange instead.
void Item::Setimg() {
    if (interior != Interior::None || itemSelectType != ItemSelectType::emty || !imgPreview) return;
    if (const ItemSelectController* bar = HotBar()) imgPreview->SetColor(bar->uiMask);
}

void Item::UpdateTextQuantity() {
    if (txtQuantity) txtQuantity->SetText(std::to_string(quantity));
}

// Makes a piece a ghost: ignored by raycasts that skip this layer, not moved by forces, and
// overlapping objects without pushing them.
void Item::InitializeItemBag(ItemBag* itembag) {
    if (!itembag) return;
    itembag->gameObject()->layer = shell::BuildConstants::Layers::Ignore_Raycast;
    itembag->SetRigidbodyKinematic(true);
    itembag->SetTriggerBoxCollider(true);
}

// --- shop entry

void Item::Load() {
    // The key comes from idItemShop, so the id must be set before loading. An entry with no saved
    // count starts at 1.
    const std::string key = QuantityKey(idItemShop);
    quantity = PrefsUtils::HasKey(key) ? PrefsUtils::GetInt(key, 1) : 1;
    loaded_ = true;
}

void Item::Save() const {
    PrefsUtils::SetInt(QuantityKey(idItemShop), quantity);
    PrefsUtils::Save();
}

void Item::SetItemToBuy() {
    ShopItemRezuvHavenPanel* shop = ShopPanel();
    if (!shop) return;
    if (shop->objPreview) shop->objPreview->SetActive(true);
    shop->currentItemShop = this;
    shop->SetImg(idItemShop);
    if (shop->txtCoin) shop->txtCoin->SetText(std::to_string(gold));
    const auto manager = shell::GameManager::Instance();
    // A missing profile counts as 0 gold. Equality is enough to buy: at a price of 100, 100 gold
    // shows the buy look and 99 the other.
    const int playerGold = manager && manager->PlayerProfile ? manager->PlayerProfile->Gold : 0;
    if (shop->imgBuy) shop->imgBuy->SetColor(playerGold < gold ? shop->imgNotEnoughtMoney : shop->imgBuyItem);
}

void Item::SetItemIndex() {
    if (quantity <= 0) {
        engine::Debug::LogWarning("Quantity is zero or less. Cannot set item.");
        return;
    }
    ItemSelectController* bar = HotBar();
    if (!bar) return;
    // Set as a pair: nextItem is what gets tested and dataChange is where the slot's values come
    // from.
    bar->nextItem = interior;
    bar->dataChange = this;
    CheckItemChange();
}

void Item::CheckItemChange() {
    ItemSelectController* bar = HotBar();
    if (!bar || bar->nextItem == Interior::None || bar->numberItem == 0) return;
    // A kind may stand in one slot at a time. A refused choice leaves nextItem set.
    for (const engine::Ref<Item>& slot : bar->listItem)
        if (slot && slot->interior == bar->nextItem) {
            engine::Debug::LogWarning("Duplicate interior found. Cannot set item.");
            return;
        }
    // Copied because the loop zeroes numberItem on every slot it passes. With slots 1, 2, 3 and
    // slot 2 chosen, slot 1 clears nextItem and numberItem, slot 2 is refilled and selected again,
    // and slot 3 is not reached.
    const int chosen = bar->numberItem;
    for (const engine::Ref<Item>& ref : bar->listItem) {
        Item* slot = ref.get();
        if (!slot) continue;
        if (slot->idItem != chosen) {
            bar->currentItem = bar->nextItem;
            bar->nextItem = Interior::None;
            bar->numberItem = 0;
            continue;
        }
        if (const Item* entry = bar->dataChange.get()) {
            slot->interior = entry->interior;
            slot->gold = entry->gold;
            slot->quantity = entry->quantity;
            slot->SetQuantity();
            slot->Setimg();
            slot->idItemShop = entry->idItemShop;
            const ItemShopController* list = ShopList();
            const auto id = static_cast<std::size_t>(slot->idItemShop);
            // A negative id turns into a huge unsigned value, so this one test rejects both ends
            // of the range.
            if (slot->imgPreview && list && id < list->itemSprites.size())
                slot->imgPreview->SetColor(list->itemSprites[id]);
        }
        // Chosen again, so that the ghost, the kind and the slot number follow the refill and the next
        // build counts off this slot.
        slot->GetItemIndex();
        return;
    }
}

// The fields are stored before the three refresh calls, which read them to choose the labels and
// picture.
void Item::SetInfo(const RawDataItem& rawShopInfo) {
    idItemShop = rawShopInfo.Id;
    interior = rawShopInfo.Interior;
    gold = rawShopInfo.Gold;
    quantity = rawShopInfo.Quantity;
    Cup = rawShopInfo.Cup;
    SetQuantity();
    Setimg();
    UpdateCupText();
}

void Item::UpdateCupText() {
    // A Cup of 5 reads "+5"; an entry of kind None shows a blank.
    if (txtCup) txtCup->SetText(interior != Interior::None ? "+" + std::to_string(Cup) : std::string());
}

} // namespace Rezuv_Haven
