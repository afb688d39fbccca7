#pragma once
#include "shell/profiles/AccessoryType.h"
#include "shell/ui/SeriableBaseUI.h"
#include "shell/ui/ShopItem.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Button;
class ScrollRect;
class Text;
} // namespace engine

namespace shell {

// One tab of the shop: its scroll view and the cells the panel puts into its content.
struct ShopUnit {
    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<engine::Ref<ShopItem>> shopItems;
};

// The outfit shop: eight tabs of items bought once for gold or a rewarded ad, each with its leaderboard
// cups, worn on a preview figure while the shop is open. UI/Canvas/ShopPanel, never deactivated: the cells
// are built when it starts with the hub and kept for the run.
class ShopPanel : public SeriableBaseUI {
public:
    static constexpr float kCupFakeSeconds = 3; // game time

    std::string _shopItemTemplate; // the template each cell is made from
    engine::Ref<engine::Button> btnBuyGold;
    engine::Ref<engine::Text> txGold;
    engine::Ref<engine::Button> btnBuyReward;
    engine::Ref<engine::Button> btnEquip;
    engine::Ref<engine::GameObject> cupFake;
    engine::Ref<engine::Text> totalCup;
    int totalCupPoint = 0;
    int unlockedCupPoint = 0;

    // The authored tabs; the cell lists are filled in at start.
    std::map<AccessoryType, ShopUnit> shopItems;
    const std::map<AccessoryType, ShopUnit>& ShopItems() const { return shopItems; }
    ShopItem* ItemSelect() const { return _itemSelect.get(); }

    void SetInfo();
    void SetSelect(ShopItem* item);
    void SwapToggle();
    void BuyGoldButton();
    void BuyRewardButton();
    void OnEquip();
    void BackButton();

    void Start() override;
    // Makes every tab's cells from the catalogue (Start does it once).
    void BuildCells();

private:
    void ShowButtons(const ShopItem& item);
    void CompletePurchase();
    engine::IEnumerator ShowCupFake();
    void RecountCups();

    engine::Ref<ShopItem> _itemSelect;
};

} // namespace shell
