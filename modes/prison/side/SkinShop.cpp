/*
 * Restores and stores the chosen skin index and each item's state through the preferences. On
 * waking, the controller turns the stored index into a texture on the player material, and each
 * item reads back its own state. Saving writes the value and calls Prefs::Save at once but leaves
 * the material alone, so a new skin also needs SetMaterial.
 */
#include "modes/prison/side/SkinShop.h"

#include "shell/datas/EnumNames.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"

#include <array>
#include <string_view>

namespace shell {
// The names stand in the order of the enumerators' values, 0 to 2, and must be kept in step with
// ItemState.
template <> struct EnumText<prison::ItemShopNew::ItemState> {
    static std::span<const std::string_view> Names() {
        static constexpr std::array<std::string_view, 3> names{"equip", "unequip", "reward"};
        return names;
    }
};
} // namespace shell

namespace prison {

void ItemShopControllerNew::LoadData() {
    if (!engine::Prefs::HasKey(kCountSkinKey)) {
        // Index 0 here goes with the default texture, not with listTexture[0], which is used only
        // when a 0 was stored.
        countSkin = 0;
        SetMaterial(defaultTextureMaterial);
        return;
    }
    const int stored = engine::Prefs::GetInt(kCountSkinKey);
    // With three textures 0 to 2 pass, while -1 and 3 fall back to the default; an empty list
    // rejects every index.
    if (stored < 0 || static_cast<std::size_t>(stored) >= listTexture.size()) {
        engine::Debug::LogError("{0}: stored countSkin {1} has no texture (listTexture holds {2}); the "
                                "default texture is used",
                                gameObject()->name, stored, listTexture.size());
        // Only the field is reset. The stored index is not rewritten, so the next load tests it
        // again.
        countSkin = 0;
        SetMaterial(defaultTextureMaterial);
        return;
    }
    countSkin = stored;
    currentTexture = listTexture[static_cast<std::size_t>(stored)];
    SetMaterial(currentTexture);
}

void ItemShopControllerNew::SetMaterial(std::shared_ptr<engine::Texture2D> texture) {
    if (materialPlayer) materialPlayer->SetMainTexture(std::move(texture));
}

void ItemShopControllerNew::SaveData(int count) {
    countSkin = count;
    engine::Prefs::SetInt(kCountSkinKey, count);
    engine::Prefs::Save();
}

void ItemShopNew::LoadItemState() {
    const std::string key = Key(id);
    // An item that was never saved keeps the itemState it already has.
    if (!engine::Prefs::HasKey(key)) return;
    const int stored = engine::Prefs::GetInt(key);
    if (!shell::EnumInRange<ItemState>(stored)) {
        engine::Debug::LogError("{0}: stored {1} = {2} is no item state; {3} is kept", gameObject()->name,
                                key, stored, shell::EnumName(itemState));
        return;
    }
    itemState = static_cast<ItemState>(stored);
    engine::Debug::Log("Loaded {0} = {1}", key, shell::EnumName(itemState));
}

void ItemShopNew::ActiveEffect(bool isSelect) {
    // imgSelect serves only as a condition: without it the effect is switched neither on nor off.
    if (imgSelect && effectSelect) effectSelect->SetActive(isSelect);
}

void ItemShopNew::SaveData() {
    const std::string key = Key(id);
    engine::Prefs::SetInt(key, static_cast<int>(itemState));
    engine::Debug::Log("{0} = {1}", key, shell::EnumName(itemState));
    engine::Prefs::Save();
}

} // namespace prison
