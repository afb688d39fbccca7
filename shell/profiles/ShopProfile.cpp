/*
 * Loads the outfit slots from the store, fills them up from the catalogue, and moves the worn flag
 * between units on a purchase or a change of outfit. In both cases the worn unit is taken off
 * before the target goes on, through setters that raise an event each time. Putting on an ordinary
 * item also returns the Premium slot to its first unit, while a Premium unit leaves the other
 * slots alone.
 */
#include "shell/profiles/ShopProfile.h"

#include "shell/datas/ShopData.h"

#include "framework/lib/PrefsUtils.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

namespace shell {
namespace {

// The order matters: SetIsPurchased(false) still puts the unit on, and the SetIsUsing call after
// it takes it off again. Unit 0 ends up owned and worn, the rest neither.
AccessoryUnit DefaultUnit(AccessoryType type, const ShopUnitData& row) {
    AccessoryUnit u(type, row.ID);
    u.SetIsPurchased(row.ID == 0);
    u.SetIsUsing(row.ID == 0);
    return u;
}

// The stored list of a slot; none when absent, empty or unreadable (reported).
std::optional<std::vector<AccessoryUnit>> ReadStored(AccessoryType type) {
    const std::string key = ShopProfile::SlotKey(type);
    const std::string text = framework::PrefsUtils::GetString(key, "");
    if (text.empty()) return std::nullopt;
    std::string error;
    const auto parsed = engine::ParseJson<nlohmann::ordered_json>(text, error);
    bool readable = parsed && parsed->is_array();
    // Every unit is checked before any is applied, so that a broken list raises nothing.
    if (readable)
        for (const auto& unit : *parsed)
            readable = readable && AccessoryUnit::IsReadable(unit);
    if (!readable) {
        engine::Debug::LogProblem("Stored outfit slot {0} is unreadable{1}; it starts from the catalogue",
                                  key, error.empty() ? std::string() : " (" + error + ")");
        return std::nullopt;
    }
    // An empty array counts as nothing stored.
    if (parsed->empty()) return std::nullopt;
    std::vector<AccessoryUnit> units;
    units.reserve(parsed->size());
    for (const auto& unit : *parsed)
        units.push_back(AccessoryUnit::FromJson(unit));
    return units;
}

} // namespace

ShopProfile::ShopProfile(const ShopData& shopData) {
    for (int t = 0; t < kAccessoryTypeCount; ++t) {
        const auto type = static_cast<AccessoryType>(t);
        const std::vector<ShopUnitData>* rows = shopData.GetShopData(type);
        // A slot the catalogue does not know gets no entry, so Slot returns null for it.
        if (!rows) continue;
        std::vector<AccessoryUnit> list;
        // Units and rows are matched by position, not by ID: with 3 stored units and 5 rows, rows
        // 3 and 4 are added.
        if (auto stored = ReadStored(type)) list = std::move(*stored);
        // A catalogue that grew at its end gets units for its new items; a longer stored list keeps all.
        for (std::size_t i = list.size(); i < rows->size(); ++i)
            list.push_back(DefaultUnit(type, (*rows)[i]));
        shopProfile[type] = std::move(list);
    }
}

// Hands the text to the store without flushing it.
void ShopProfile::Save() const {
    for (const auto& [type, units] : shopProfile) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const AccessoryUnit& u : units)
            array.push_back(u.ToJson());
        framework::PrefsUtils::SetString(SlotKey(type), array.dump());
    }
}

std::vector<AccessoryUnit>* ShopProfile::Slot(AccessoryType type) {
    const auto it = shopProfile.find(type);
    return it == shopProfile.end() ? nullptr : &it->second;
}

// Gives the first worn unit, so callers take the old one off before putting another on. The
// pointer goes into the slot's vector and lasts only while that vector is not resized.
AccessoryUnit* ShopProfile::GetProfileUsing(AccessoryType type) {
    if (auto* units = Slot(type))
        for (AccessoryUnit& u : *units)
            if (u.isUsing) return &u;
    return nullptr;
}

AccessoryUnit* ShopProfile::GetProfile(AccessoryType type, int dataID) {
    if (auto* units = Slot(type))
        for (AccessoryUnit& u : *units)
            if (u.ID == dataID) return &u;
    return nullptr;
}

void ShopProfile::PurchaseProcess(AccessoryUnit& unitTarget) {
    if (AccessoryUnit* worn = GetProfileUsing(unitTarget.Type)) {
        worn->SetIsUsing(false);
        ResetPremium(unitTarget);
    }
    // This also puts the unit on, so no SetIsUsing call follows.
    unitTarget.SetIsPurchased(true);
}

void ShopProfile::Equip(AccessoryUnit& unitTarget) {
    if (!Slot(unitTarget.Type)) {
        unitTarget.SetIsUsing(true);
        return;
    }
    // If the target is already worn, it goes off and on again, raising two events.
    if (AccessoryUnit* worn = GetProfileUsing(unitTarget.Type)) worn->SetIsUsing(false);
    ResetPremium(unitTarget);
    unitTarget.SetIsUsing(true);
}

// With Premium unit 4 worn, equipping a hat takes unit 4 off and puts the first Premium unit on. A
// Premium target returns at once, since the caller swaps that slot itself.
void ShopProfile::ResetPremium(AccessoryUnit& unitTarget) {
    if (unitTarget.Type == AccessoryType::Premium) return;
    if (AccessoryUnit* worn = GetProfileUsing(AccessoryType::Premium)) worn->SetIsUsing(false);
    if (auto* premium = Slot(AccessoryType::Premium); premium && !premium->empty())
        premium->front().SetIsUsing(true);
}

} // namespace shell
