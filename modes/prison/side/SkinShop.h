#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Material;
class Texture2D;
} // namespace engine

// The texture skin shop: a chosen skin index stored under "countSkin" and each item's state under
// "ItemShop_<id>". No scene carries it; a scene that does gets the steps below when it wakes.
namespace prison {

class ButtonShop : public engine::Behaviour {
public:
    enum class ButtonState { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };
    ButtonState buttonState = ButtonState::None;
};

class ItemShopNew;

class ItemShopControllerNew : public engine::Behaviour {
public:
    static constexpr const char* kCountSkinKey = "countSkin";

    std::shared_ptr<engine::Texture2D> previewTexture, currentTexture, defaultTextureMaterial;
    std::shared_ptr<engine::Material> materialPlayer;
    std::vector<engine::Ref<ItemShopNew>> listSkin;
    std::vector<engine::Ref<ButtonShop>> listButton;
    std::vector<std::shared_ptr<engine::Texture2D>> listTexture; // the skins by index
    int countSkin = 0;                                           // the chosen skin's index

    void Awake() override { LoadData(); }

    // A stored index with no texture in listTexture is reported; the default texture is used then.
    void LoadData();
    void SetMaterial(std::shared_ptr<engine::Texture2D> texture);
    void SaveData(int count);
};

class ItemShopNew : public engine::Behaviour {
public:
    enum class ItemState { equip = 0, unequip = 1, reward = 2 };

    ItemState itemState = ItemState::equip;
    engine::Ref<engine::GameObject> effectSelect;
    std::shared_ptr<engine::Texture2D> imgSelect;
    int id = 0;

    static std::string Key(int id) { return "ItemShop_" + std::to_string(id); }

    void Awake() override { LoadItemState(); }

    void LoadItemState();
    void Preview() { ActiveEffect(true); }
    void ActiveEffect(bool isSelect);
    void ActiveButton() {}
    void SaveData();
};

} // namespace prison
