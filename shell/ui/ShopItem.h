#pragma once
#include "shell/datas/ShopUnitData.h"
#include "shell/profiles/AccessoryType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace shell {

class AccessoryUnit;

// One cell of the outfit shop: an item's icon, cups and badges; a tap selects it and dresses the
// preview. Made by ShopPanel from its template when the shop starts, kept for the run.
class ShopItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> icon_using;
    engine::Ref<engine::GameObject> icon_lock;
    engine::Ref<engine::GameObject> select;
    engine::Ref<engine::Text> cupPoint;

    const ShopUnitData& UnitData() const { return unitData; }
    // The save's unit of this item, looked up in the live save (null without one).
    AccessoryUnit* UnitProfile() const;
    AccessoryType Type() const { return type; }
    bool IsPurchased() const;
    bool IsUsing() const;
    bool IsPurchaseGold() const { return !unitData.IsAds && !IsPurchased(); }
    bool IsPurchaseReward() const { return unitData.IsAds && !IsPurchased(); }

    void LoadData(AccessoryType type, const ShopUnitData& data);
    void Select();
    void SetSelected(bool isSelected);
    void UnSlect() { SetSelected(false); }

private:
    void RefreshBadges();

    ShopUnitData unitData;
    AccessoryType type = AccessoryType::Premium;
};

} // namespace shell
