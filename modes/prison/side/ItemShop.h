#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Material;
class Texture2D;
} // namespace engine

// The older skin shop: each item's kind stored under "type_<id>", one material dressed by the equipped
// item. No scene carries it.
namespace prison::Fennick_reskin {

class ItemShop : public engine::Behaviour {
public:
    enum class ItemType { none = 0, buy = 1, reward = 2, equip = 3, unequip = 4 };

    int id = 0;
    ItemType itemType = ItemType::none;
    engine::Ref<engine::Button> btnBuy, btnReward, btnEquip, btnUnequip;
    int coin = 0;
    std::shared_ptr<engine::Texture2D> materialTexture;

    static std::string Key(int id) { return "type_" + std::to_string(id); }

    void Start() override { LoadItem(); }

    void LoadItem();
    void SaveItem();
    void GetOnClickButton() {}
    void ViewReward() {}

private:
    void UpdateUI();
};

class ItemShopController : public engine::Behaviour {
public:
    std::vector<engine::Ref<ItemShop>> itemShop;
    std::shared_ptr<engine::Texture2D> defaultTexture, currentTexture;
    std::shared_ptr<engine::Material> material;

    // The first equipped item dresses the material; the items before it put the default back.
    void CheckItemShopEquip();
};

// A data asset of shop cards.
struct ShopData {
    std::vector<engine::Ref<engine::GameObject>> cardItem;
};

} // namespace prison::Fennick_reskin
