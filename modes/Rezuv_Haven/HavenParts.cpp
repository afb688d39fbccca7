/*
 * Reaches the haven's panels through UIManager and the player's parts through GameController. Each
 * call starts again from the singleton, so the result follows what the holder has at that moment.
 * A missing link along the way gives null, which callers have to test for.
 */
#include "modes/Rezuv_Haven/HavenParts.h"

#include "modes/Rezuv_Haven/PlayerBuildItem.h"
#include "modes/Rezuv_Haven/PlayerWing.h"
#include "modes/Rezuv_Haven/ui/IGRezuvHavenPanel.h"
#include "modes/Rezuv_Haven/ui/ItemSelectController.h"
#include "modes/Rezuv_Haven/ui/ItemShopController.h"
#include "modes/Rezuv_Haven/ui/ShopItemRezuvHavenPanel.h"

#include "shell/manager/GameController.h"
#include "shell/manager/UIManager.h"

namespace Rezuv_Haven {
namespace {

// The member pointer chooses the UIManager field and Field is deduced from it, so one template
// serves fields of different types. The cast gives null both for an empty field and for a panel
// that is not a T.
template <class T, class Field> T* UiField(Field shell::UIManager::*field) {
    const auto ui = shell::UIManager::Instance();
    return ui ? dynamic_cast<T*>(((*ui).*field).get()) : nullptr;
}

} // namespace

IGRezuvHavenPanel* Hud() {
    return UiField<IGRezuvHavenPanel>(&shell::UIManager::igRezuvHavenPanel);
}
ItemSelectController* HotBar() {
    return UiField<ItemSelectController>(&shell::UIManager::itemSelectController);
}
ItemShopController* ShopList() {
    return UiField<ItemShopController>(&shell::UIManager::itemShopController);
}
ShopItemRezuvHavenPanel* ShopPanel() {
    return UiField<ShopItemRezuvHavenPanel>(&shell::UIManager::shopItemRezuvHavenPanel);
}

shell::Fennick_reskin::Player* SharedPlayer() {
    const auto c = shell::GameController::Instance();
    return c ? c->player.get() : nullptr;
}

PlayerBuildItem* BuildPart() {
    shell::Fennick_reskin::Player* player = SharedPlayer();
    return player ? player->GetComponent<PlayerBuildItem>() : nullptr;
}

PlayerWing* WingPart() {
    shell::Fennick_reskin::Player* player = SharedPlayer();
    return player ? player->GetComponent<PlayerWing>() : nullptr;
}

// Without a shop panel the answer is false, the same as for a closed shop.
bool IsOpenBag() {
    const ShopItemRezuvHavenPanel* shop = ShopPanel();
    return shop && shop->IsOpenBag();
}

} // namespace Rezuv_Haven
