/*
 * Fills the shop's tabs with a cell per catalogue entry, then carries a tapped cell through
 * purchase and equipping. The state its handlers share is the selected cell: SetSelect stores it,
 * the buy and equip handlers act on it, and a finished purchase or equip clears it, so the next
 * action needs a new tap. Gold and the rewarded ad are two ways of paying that meet in
 * CompletePurchase, which hands over the item, saves and recounts the cups. The player profile is
 * looked up at each use, not held.
 */
#include "shell/ui/ShopPanel.h"

#include "shell/datas/TrackingEvent.h"
#include "shell/datas/TrackingParamater.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/player/PlayerOutFit.h"
#include "shell/ui/FlyInEffectController.h"
#include "shell/ui/PanelSteps.h"
#include "shell/ui/ShopItem.h"

#include "framework/ads/AdManager.h"
#include "framework/tracking/TrackingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace shell {
namespace {

using framework::AdsType;

// Returns a borrowed pointer that GameManager owns, or null while there is no manager or no
// profile, so callers check it before use.
PlayerProfile* Profile() {
    auto gm = GameManager::Instance();
    return gm ? gm->PlayerProfile.get() : nullptr;
}

void SetShown(const engine::Ref<engine::Button>& b, bool shown) {
    if (b) b->gameObject()->SetActive(shown);
}

void MoveBanner(engine::AdViewPosition position) {
    if (auto ads = framework::AdManager::Instance()) ads->UpdatePositionBanner(position);
}

} // namespace

void ShopPanel::Start() {
    BuildCells();
}

// Walks the accessory types by number, so every enum value below kAccessoryTypeCount is tried. A
// type without a catalogue list is passed over silently, while a list without a usable tab is
// logged and skipped, leaving the other tabs to be built.
void ShopPanel::BuildCells() {
    auto gm = GameManager::Instance();
    if (!gm) return;
    for (int t = 0; t < kAccessoryTypeCount; ++t) {
        const auto type = static_cast<AccessoryType>(t);
        const std::vector<ShopUnitData>* list = gm->ShopData.GetShopData(type);
        if (!list) continue;
        const auto tab = shopItems.find(type);
        if (tab == shopItems.end() || !tab->second.scrollRect || !tab->second.scrollRect->content) {
            engine::Debug::LogError("ShopPanel: the catalogue's {0} items have no tab; skipped",
                                    std::string(EnumName(type)));
            continue;
        }
        ShopUnit& unit = tab->second;
        unit.shopItems.clear();
        unit.shopItems.reserve(list->size());
        engine::Transform* content = unit.scrollRect->content->transform();
        for (const ShopUnitData& data : *list) {
            engine::GameObject* go = engine::Instantiate(_shopItemTemplate, content);
            ShopItem* cell = go ? go->GetComponent<ShopItem>() : nullptr;
            if (!cell) {
                engine::Debug::LogError("ShopPanel: template \"{0}\" makes no ShopItem", _shopItemTemplate);
                // All cells come from the same template, so a failure here ends the whole build
                // instead of repeating for each item.
                return;
            }
            go->name = std::to_string(data.ID);
            cell->LoadData(type, data);
            unit.shopItems.push_back(cell);
        }
    }
    RecountCups();
}

// Counts from zero over every cell, so it can be called at any time without drifting. With cells
// worth 5, 10 and 15 cups and only the first one bought, the label reads "5/30".
void ShopPanel::RecountCups() {
    totalCupPoint = unlockedCupPoint = 0;
    for (const auto& [type, unit] : shopItems)
        for (const engine::Ref<ShopItem>& cell : unit.shopItems) {
            if (!cell) continue;
            totalCupPoint += cell->UnitData().CupPoint;
            if (cell->IsPurchased()) unlockedCupPoint += cell->UnitData().CupPoint;
        }
    if (totalCup) totalCup->SetText(std::to_string(unlockedCupPoint) + "/" + std::to_string(totalCupPoint));
}

void ShopPanel::SetInfo() {
    PanelSteps::Click();
    if (auto gc = GameController::Instance(); gc && gc->PlayerPreview) gc->PlayerPreview->SetInfo();
    // The banner goes to the bottom while the shop is open; BackButton moves it back to the top
    // for one game type only.
    MoveBanner(engine::AdViewPosition::BottomCenter);
    Show();
}

// Hides the three action buttons but leaves the selected cell alone, which is why SetSelect must
// be able to show them again for the same cell.
void ShopPanel::SwapToggle() {
    SetShown(btnBuyGold, false);
    SetShown(btnBuyReward, false);
    SetShown(btnEquip, false);
}

void ShopPanel::SetSelect(ShopItem* item) {
    PanelSteps::Click();
    if (!item) return;
    // The framed cell tapped again (after a tab change hid the buttons) only brings its buttons back.
    if (item != _itemSelect.get()) {
        // Every cell of every tab is unframed, not just the previous choice, because the old
        // selection may sit in another tab or may already have been cleared by a purchase.
        for (const auto& [type, unit] : shopItems)
            for (const engine::Ref<ShopItem>& cell : unit.shopItems)
                if (cell) cell->UnSlect();
        item->SetSelected(true);
        _itemSelect = item;
    }
    ShowButtons(*item);
}

// Whether a buy button shows depends on the item, whether the gold one can be pressed depends on
// the balance: an item that costs too much still shows its price, on a disabled button.
void ShopPanel::ShowButtons(const ShopItem& item) {
    const int price = item.UnitData().Price;
    SetShown(btnBuyGold, item.IsPurchaseGold());
    SetShown(btnBuyReward, item.IsPurchaseReward());
    if (txGold) txGold->SetText(std::to_string(price));
    const PlayerProfile* profile = Profile();
    // The price is passed negated, as the same signed change AddGold gets later: an item of 500
    // asks CheckGold(-500). Without a profile the button is disabled.
    if (btnBuyGold) btnBuyGold->SetInteractable(profile && profile->CheckGold(-price));
    SetShown(btnEquip, item.IsPurchased() && !item.IsUsing());
}

void ShopPanel::BuyGoldButton() {
    PanelSteps::Click();
    PlayerProfile* profile = Profile();
    if (!_itemSelect || !profile) return;
    const int price = _itemSelect->UnitData().Price;
    // Asked again at the moment of payment, since the balance may have changed after ShowButtons
    // set the button's state.
    if (!profile->CheckGold(-price)) return;
    profile->AddGold(-price);
    CompletePurchase();
}

void ShopPanel::BuyRewardButton() {
    // CompletePurchase is handed over as the callback for the ad's reward, so it works on whatever
    // is selected when it runs, not when the button was pressed.
    PanelSteps::ShowRewarded(this, &ShopPanel::CompletePurchase, "buy_shop");
}

// The shared end of both purchases. It takes no gold itself: BuyGoldButton has already done so,
// and the rewarded ad costs none. The selection is checked again because the ad path may arrive
// here later.
void ShopPanel::CompletePurchase() {
    PlayerProfile* profile = Profile();
    if (!_itemSelect || !profile) return;
    ShopItem& item = *_itemSelect;
    AccessoryUnit* unit = item.UnitProfile();
    if (!unit) return;
    profile->ShopProfile.PurchaseProcess(*unit);
    // Started as a coroutine so that its wait of several seconds does not hold up the saving
    // below.
    StartCoroutine(ShowCupFake());
    profile->AddCupPoint(item.UnitData().CupPoint);
    SetShown(btnBuyGold, false);
    SetShown(btnBuyReward, false);
    profile->Save();
    profile->ShopProfile.Save();
    // The payment is already on disk: the item must be too, before anything can end the run.
    engine::Prefs::Save();
    framework::TrackingManager::TrackEvent(TrackingEvent::SHOP_BUY, TrackingParamater::TYPE,
                                           std::string(EnumName(item.Type())), TrackingParamater::ID,
                                           std::to_string(item.UnitData().ID));
    // Cleared only after the tracking above has used the item. From here a second press of a buy
    // button finds no selection and cannot pay twice.
    _itemSelect = nullptr;
    // Comes after PurchaseProcess, so the new item is counted among the unlocked cups.
    RecountCups();
}

engine::IEnumerator ShopPanel::ShowCupFake() {
    if (cupFake) cupFake->SetActive(true);
    if (auto fx = _marrowkin::FlyInEffectController::Instance()) fx->PlayCupAttaction({});
    co_await engine::WaitForSeconds(kCupFakeSeconds);
    if (cupFake) cupFake->SetActive(false);
}

void ShopPanel::OnEquip() {
    PanelSteps::Click();
    PlayerProfile* profile = Profile();
    if (!_itemSelect || !profile) return;
    if (AccessoryUnit* unit = _itemSelect->UnitProfile()) profile->ShopProfile.Equip(*unit);
    // The worn item is stored now, not only with the next purchase: it outlives a restart.
    profile->ShopProfile.Save();
    engine::Prefs::Save();
    // With no selection left, the next tap on this cell goes through the full selection again and
    // has its buttons worked out anew.
    _itemSelect = nullptr;
    SetShown(btnEquip, false);
}

void ShopPanel::BackButton() {
    PanelSteps::Click();
    if (PlayerProfile* profile = Profile()) profile->Save();
    if (auto gc = GameController::Instance()) {
        // The outfit is reset on the player in the game, and the preview figure is closed
        // separately below; either may be absent.
        if (gc->player && gc->player->plyaerOutFit) gc->player->plyaerOutFit->ResetOutFit();
        if (gc->PlayerPreview) gc->PlayerPreview->Close();
    }
    PanelSteps::ShowAd(AdsType::Interstitial, nullptr, "back_shop");
    if (PanelSteps::RunningGameType() == GameType::RezuvHaven) MoveBanner(engine::AdViewPosition::TopCenter);
    Hide();
}

} // namespace shell
