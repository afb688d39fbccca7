/*
 * Reads the outfit catalogue into one item list per slot, keeping the authored order, and looks
 * the lists up by slot.
 */
#include "shell/datas/ShopData.h"

#include "engine/core/Log.h"

namespace shell {

ShopData ShopData::FromAsset(const AssetReader::Node& root) {
    ShopData d;
    root["shopdata"].EnumMembers<AccessoryType>(
        "an outfit slot", [&](AccessoryType type, const AssetReader::Node& slot) {
            // Taking the reference creates the slot's list even when no items follow, so a slot
            // authored empty is later found as an empty list, not as null.
            std::vector<ShopUnitData>& rows = d.shopdata[type];
            slot.Elements([&](const AssetReader::Node& n) {
                ShopUnitData u;
                u.ID = n.Int("ID", 0);
                u.Icon = n.String("Icon", "");
                u.Color = n.Optional("Color").AsColor(engine::Color::white());
                u.IsAds = n.Bool("IsAds", false);
                u.Price = n.Int("Price", 0);
                u.CupPoint = n.Int("CupPoint", 0);
                rows.push_back(std::move(u));
            });
        });
    return d;
}

const std::vector<ShopUnitData>* ShopData::GetShopData(AccessoryType type) const {
    const auto it = shopdata.find(type);
    if (it != shopdata.end()) return &it->second;
    // This is reached only for a slot the asset never named.
    engine::Debug::LogError("Data shop not found {0}", EnumName(type));
    return nullptr;
}

} // namespace shell
