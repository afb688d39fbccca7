#pragma once
#include "shell/datas/AssetReader.h"
#include "shell/datas/ShopUnitData.h"
#include "shell/profiles/AccessoryType.h"

#include <map>
#include <vector>

namespace shell {

// The outfit catalogue, one list of items per slot ("shop_data.json").
class ShopData {
public:
    std::map<AccessoryType, std::vector<ShopUnitData>> shopdata;

    static ShopData FromAsset(const AssetReader::Node& root);

    // The slot's items, or null with the error "Data shop not found {0}".
    const std::vector<ShopUnitData>* GetShopData(AccessoryType type) const;
};

} // namespace shell
