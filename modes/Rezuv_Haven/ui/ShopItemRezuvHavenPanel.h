#pragma once
#include "framework/ui/BaseUI.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Rezuv_Haven {

class Item;

// The furniture shop panel (UI/Canvas/shopItemRezuvHavenPanel): the list, a purchase preview with its price
// and buy button `imgBuy`. Open exactly while `isOpenBag`.
class ShopItemRezuvHavenPanel : public framework::BaseUI {
public:
    static constexpr const char* kNotEnoughGold = "Not enough gold to buy the item.";

    engine::Ref<engine::Image> imgPreview; // unused
    engine::Ref<Item> currentItemShop;
    engine::Ref<engine::GameObject> objPreview;
    engine::Ref<engine::Image> imgPreviewItem;
    engine::Ref<engine::Text> txtCoin;
    engine::Color imgNotEnoughtMoney{0.55f, 0.55f, 0.55f, 1};
    engine::Color imgBuyItem{0.30f, 0.75f, 0.35f, 1};
    engine::Ref<engine::Image> imgBuy;
    bool isOpenBag = false;

    bool IsOpenBag() const { return isOpenBag; }

    void SetInfo();
    void BackShop();
    void Close();
    void BuyItem();
    void SetImg(int index);
};

} // namespace Rezuv_Haven
