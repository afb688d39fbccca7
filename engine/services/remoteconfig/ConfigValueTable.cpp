/*
 * Keeps fetched values apart from those in use until Activate, and looks keys up in the active
 * layer before the defaults.
 */
#include "engine/services/remoteconfig/ConfigValueTable.h"

#include <set>

namespace engine {

void ConfigValueTable::SetFetched(std::map<std::string, std::string> values) {
    fetched_ = std::move(values);
    // Set even for an empty map, so Activate then reports a change.
    fetchedPending_ = true;
}

bool ConfigValueTable::Activate() {
    const bool changed = fetchedPending_;
    // Replaces the whole layer: a key absent from the new fetch falls back to its default.
    if (changed) active_ = fetched_;
    fetchedPending_ = false;
    return changed;
}

ConfigValue ConfigValueTable::Get(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ConfigValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ConfigValueSource::Default};
    return {};
}

std::vector<std::string> ConfigValueTable::Keys() const {
    // The set merges keys found in both layers and sorts them.
    std::set<std::string> keys;
    for (const auto& [k, v] : defaults_)
        keys.insert(k);
    for (const auto& [k, v] : active_)
        keys.insert(k);
    return {keys.begin(), keys.end()};
}

} // namespace engine
