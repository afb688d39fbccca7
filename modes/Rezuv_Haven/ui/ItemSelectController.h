#pragma once
#include "shell/profiles/Interior.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace Rezuv_Haven {

class Item;

// The hot bar (UI/Canvas/itemSelectController): its slots, the chosen one and a refill from the shop that
// waits for a slot. Part of the persistent interface; shown with the haven's HUD.
class ItemSelectController : public engine::Behaviour {
public:
    std::vector<engine::Ref<Item>> listItem; // position = idItem
    int numberItem = 0;                      // the chosen slot's idItem; 0 none
    shell::Interior currentItem = shell::Interior::None;
    shell::Interior nextItem = shell::Interior::None;
    engine::Ref<Item> dataChange;
    engine::Color uiMask{1, 1, 1, 0.25f}; // the empty-slot picture

    // Drops the ghost and the choice.
    void UnSelect();
    // With any slot empty, every slot's frame goes off.
    void UnActiveSelectItem();
    void OpenShopItem();
    std::vector<engine::Ref<Item>> GetAllSelectItems() const { return listItem; }
    void AllFramesOff();
    // The slot at a position of the list, or null.
    Item* SlotAt(int position) const;
};

} // namespace Rezuv_Haven
