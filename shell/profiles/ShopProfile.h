#pragma once
#include "shell/profiles/AccessoryType.h"
#include "shell/profiles/AccessoryUnit.h"

#include <map>
#include <vector>

namespace shell {

class ShopData;

// What the player owns and wears, per outfit slot: one unit per catalogue item. Each slot is stored as a
// JSON array under the slot's name.
class ShopProfile {
public:
    // Builds each slot that the catalogue has from its stored list, topped up with the catalogue's newer
    // items; a slot stored empty or unreadable starts from the catalogue (item 0 owned and worn).
    explicit ShopProfile(const ShopData& shopData);
    ShopProfile(const ShopProfile&) = delete;
    ShopProfile& operator=(const ShopProfile&) = delete;

    // Stores every present slot (no flush).
    void Save() const;
    AccessoryUnit* GetProfileUsing(AccessoryType type);
    AccessoryUnit* GetProfile(AccessoryType type, int dataID);
    void PurchaseProcess(AccessoryUnit& unitTarget);
    void Equip(AccessoryUnit& unitTarget);
    // Wearing anything but a premium skin puts the normal body (premium unit 0) back on.
    void ResetPremium(AccessoryUnit& unitTarget);

    static std::string SlotKey(AccessoryType type) { return std::string(EnumName(type)); }

    std::map<AccessoryType, std::vector<AccessoryUnit>> shopProfile;

private:
    std::vector<AccessoryUnit>* Slot(AccessoryType type);
};

} // namespace shell
