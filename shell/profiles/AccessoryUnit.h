#pragma once
#include "shell/profiles/AccessoryType.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace shell {

// One catalogue item of an outfit slot in the save: owned, worn.
class AccessoryUnit {
public:
    AccessoryUnit() = default;
    AccessoryUnit(AccessoryType type, int id) : ID(id), Type(type) {}

    int ID = 0;
    AccessoryType Type = AccessoryType::Premium;
    bool isPurchased = false;
    bool isUsing = false;
    std::function<void()> OnPurchased; // called after IsPurchased is set
    std::function<void()> OnUsing;     // called after IsUsing is set

    bool IsPurchased() const { return isPurchased; }
    // Stores the value, then puts the unit on (IsUsing true), then OnPurchased: setting it either way leaves
    // the unit worn, which the purchase relies on.
    void SetIsPurchased(bool value);
    bool IsUsing() const { return isUsing; }
    // Stores the value, raises OutFitChangeEvent(Type, ID), then OnUsing.
    void SetIsUsing(bool value);

    // {"ID":..,"Type":..,"isPurchased":..,"isUsing":..,"IsPurchased":..,"IsUsing":..} in this order.
    nlohmann::ordered_json ToJson() const;
    // Whether a stored unit can be read: an object whose known members have their kinds and a known slot.
    static bool IsReadable(const nlohmann::ordered_json& value);
    // Applies the members of a readable unit in their order of appearance, the capitalised ones through
    // their setters (so the stored "IsUsing", last, decides whether the unit is worn).
    static AccessoryUnit FromJson(const nlohmann::ordered_json& value);
};

} // namespace shell
