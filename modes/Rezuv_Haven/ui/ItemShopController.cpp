/*
 * Has each listed shop entry load itself on waking, skipping null references.
 */
#include "modes/Rezuv_Haven/ui/ItemShopController.h"

#include "modes/Rezuv_Haven/ui/Item.h"

namespace Rezuv_Haven {

void ItemShopController::Awake() {
    for (const engine::Ref<Item>& entry : itemShop)
        if (entry) entry->Load();
}

} // namespace Rezuv_Haven
