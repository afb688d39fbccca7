/*
 * Fills one shop cell from an item's data and keeps its badges in step with the player's save.
 * LoadData stores the type and the data first, because UnitProfile finds the save's unit by them,
 * then hooks that unit's callbacks so that a purchase or a change of use redraws the cell. Select
 * marks the cell, tells the parent shop and raises the preview event.
 */
#include "shell/ui/ShopItem.h"

#include "shell/game_event/OutFitPreviewEvent.h"
#include "shell/manager/GameManager.h"
#include "shell/ui/ShopPanel.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"

namespace shell {

AccessoryUnit* ShopItem::UnitProfile() const {
    auto gm = GameManager::Instance();
    return gm && gm->PlayerProfile ? gm->PlayerProfile->ShopProfile.GetProfile(type, unitData.ID) : nullptr;
}

bool ShopItem::IsPurchased() const {
    // A missing unit counts as not purchased, so the cell shows its lock.
    const AccessoryUnit* unit = UnitProfile();
    return unit && unit->IsPurchased();
}

bool ShopItem::IsUsing() const {
    const AccessoryUnit* unit = UnitProfile();
    return unit && unit->IsUsing();
}

void ShopItem::LoadData(AccessoryType _type, const ShopUnitData& data) {
    unitData = data;
    type = _type;
    if (AccessoryUnit* unit = UnitProfile()) {
        // The callbacks stay with the save's unit and may outlast this cell, so they hold a Ref
        // and test it first. They are assigned, not added: the last cell loaded for a unit is the
        // one it tells.
        engine::Ref<ShopItem> self = this;
        unit->OnPurchased = [self] {
            if (!self) return;
            self->RefreshBadges();
            self->UnSlect();
        };
        unit->OnUsing = [self] {
            if (self) self->RefreshBadges();
        };
    }
    if (cupPoint) cupPoint->SetText("+" + std::to_string(data.CupPoint));
    if (icon) {
        // No art yet: an icon the registry lacks is a plain swatch in the item's colour.
        icon->SetSprite(engine::SpriteRegistry::Find(data.Icon) ? std::string_view(data.Icon) : "UISprite");
        icon->SetColor(data.Color);
    }
    if (icon_using) icon_using->SetActive(IsUsing());
    if (icon_lock) icon_lock->SetActive(!IsPurchased());
}

void ShopItem::RefreshBadges() {
    if (icon_using) icon_using->SetActive(IsUsing());
    // The lock goes off without asking the save, since this runs only from the purchase and use
    // callbacks, which both imply an owned item.
    if (icon_lock) icon_lock->SetActive(false);
}

void ShopItem::Select() {
    SetSelected(true);
    // A cell outside a ShopPanel still marks itself and raises the preview.
    if (auto* shop = GetComponentInParent<ShopPanel>()) shop->SetSelect(this);
    OutFitPreviewEvent e(type, unitData.ID);
    framework::EventManager::Instance().Raise(e);
}

void ShopItem::SetSelected(bool isSelected) {
    if (select) select->SetActive(isSelected);
}

} // namespace shell
