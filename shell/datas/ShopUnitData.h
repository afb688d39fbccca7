#pragma once
#include "shell/datas/SpriteRef.h"

#include "engine/core/Math.h"

namespace shell {

// One outfit item of the catalogue.
struct ShopUnitData {
    int ID = 0; // the item's id within its slot; 0 is the free default item
    SpriteRef Icon;
    engine::Color Color = engine::Color::white();
    bool IsAds = false; // bought by watching a rewarded ad instead of paying gold
    int Price = 0;
    int CupPoint = 0; // cups granted when bought
};

} // namespace shell
