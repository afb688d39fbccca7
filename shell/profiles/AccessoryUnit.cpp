/*
 * Changes the owned and worn flags of an outfit unit, announcing each change, and turns a unit
 * into JSON and back. SetIsPurchased goes through SetIsUsing, so either setter raises the event.
 * FromJson converts without checking and relies on IsReadable having accepted the value first.
 */
#include "shell/profiles/AccessoryUnit.h"

#include "shell/game_event/OutFitChangeEvent.h"

#include "framework/core/EventManager.h"

#include "engine/core/JsonReader.h"

namespace shell {

void AccessoryUnit::SetIsPurchased(bool value) {
    isPurchased = value;
    SetIsUsing(true);
    if (OnPurchased) OnPurchased();
}

void AccessoryUnit::SetIsUsing(bool value) {
    isUsing = value;
    // The flag is stored before the event, so a listener that looks at this unit finds the new
    // value.
    framework::EventManager::Instance().Raise(OutFitChangeEvent(Type, ID));
    if (OnUsing) OnUsing();
}

nlohmann::ordered_json AccessoryUnit::ToJson() const {
    nlohmann::ordered_json j;
    // ID and Type lead because FromJson's setters raise the event with whatever ID and Type the
    // unit holds by then.
    j["ID"] = ID;
    j["Type"] = static_cast<int>(Type);
    j["isPurchased"] = isPurchased;
    j["isUsing"] = isUsing;
    j["IsPurchased"] = isPurchased;
    j["IsUsing"] = isUsing;
    return j;
}

// Missing members and unknown names both pass; a missing one keeps its default in FromJson.
bool AccessoryUnit::IsReadable(const nlohmann::ordered_json& value) {
    if (!value.is_object()) return false;
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string& name = it.key();
        // JsonInt, not get<>: 18446744073709551615 would wrap to -1 and pass.
        if (name == "ID" && !engine::JsonInt(*it)) return false;
        if (name == "Type" && !(engine::JsonInt(*it) && EnumInRange<AccessoryType>(*engine::JsonInt(*it))))
            return false;
        if ((name == "isPurchased" || name == "isUsing" || name == "IsPurchased" || name == "IsUsing") &&
            !it->is_boolean())
            return false;
    }
    return true;
}

AccessoryUnit AccessoryUnit::FromJson(const nlohmann::ordered_json& value) {
    AccessoryUnit u;
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string& name = it.key();
        if (name == "ID")
            u.ID = it->get<int>();
        else if (name == "Type")
            u.Type = static_cast<AccessoryType>(it->get<int>());
        else if (name == "isPurchased")
            u.isPurchased = it->get<bool>();
        else if (name == "isUsing")
            u.isUsing = it->get<bool>();
        else if (name == "IsPurchased")
            u.SetIsPurchased(it->get<bool>());
        else if (name == "IsUsing")
            u.SetIsUsing(it->get<bool>());
    }
    return u;
}

} // namespace shell
