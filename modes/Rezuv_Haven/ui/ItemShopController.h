#pragma once
#include "modes/Rezuv_Haven/data/RawDataItemData.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Rezuv_Haven {

class Item;

// The furniture shop's list (UI/Canvas/shopItemRezuvHavenPanel/itemShopController): one entry per kind, in
// Interior order, filled from the furniture table when the interface is built.
class ItemShopController : public engine::Behaviour {
public:
    std::vector<engine::Ref<Item>> itemShop;
    std::vector<engine::Color> itemSprites; // the kinds' pictures, by row id
    RawDataItemData rawDataItemData;
    engine::Ref<engine::Transform> transParent;

    // Every entry's count is read here, when the shop is made, so that a build before the shop first shows
    // counts off the stored value.
    void Awake() override;
};

} // namespace Rezuv_Haven
