/*
 * Keeps a chain of listeners for each event class and calls them in order. delegateLookup_ tells
 * whether a listener is subscribed and delegates_ holds the chains, so Add and Remove must keep
 * both in step. Raise holds its own reference to the chain it walks, which is how the other two
 * notice a running raise and copy the chain before changing it.
 */
#include "framework/core/EventManager.h"

#include <algorithm>
#include <string_view>

namespace framework {

EventManager& EventManager::Instance() {
    // Leaked on purpose: listeners may still unsubscribe while statics are torn down at exit.
    static EventManager* bus = new EventManager();
    return *bus;
}

std::size_t EventManager::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>{}(k.target);
    // Packs slot and generation into one number before hashing: slot 1, generation 2 gives
    // 0x100000002.
    h ^= std::hash<std::uint64_t>{}((std::uint64_t(k.slot) << 32) | k.generation) + 0x9e3779b97f4a7c15ull +
         (h << 6);
    const std::string_view bytes(reinterpret_cast<const char*>(k.method.data()), k.method.size());
    h ^= std::hash<std::string_view>{}(bytes) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

void EventManager::Add(const std::type_info& eventType, const Entry& entry) {
    // A key already present makes emplace fail, so a repeated subscription ends before any chain
    // is touched.
    if (!delegateLookup_.emplace(entry.key, &eventType).second) return;
    std::shared_ptr<Chain>& chain = delegates_[&eventType];
    if (!chain)
        chain = std::make_shared<Chain>();
    else if (chain.use_count() > 1)
        chain = std::make_shared<Chain>(*chain);
    chain->push_back(entry);
}

void EventManager::Remove(const std::type_info& eventType, const Entry& entry) {
    auto found = delegateLookup_.find(entry.key);
    if (found == delegateLookup_.end()) return;
    if (auto it = delegates_.find(&eventType); it != delegates_.end()) {
        std::shared_ptr<Chain>& chain = it->second;
        // A second owner means a raise is walking this chain; erasing in place would shift entries
        // under its loop.
        if (chain.use_count() > 1) chain = std::make_shared<Chain>(*chain);
        auto pos =
            std::find_if(chain->begin(), chain->end(), [&](const Entry& e) { return e.key == entry.key; });
        if (pos != chain->end()) chain->erase(pos);
        if (chain->empty()) delegates_.erase(it);
    }
    delegateLookup_.erase(found);
}

void EventManager::Raise(GameEvent& e) {
    auto it = delegates_.find(&typeid(e));
    if (it == delegates_.end()) return;
    const std::shared_ptr<const Chain> chain = it->second; // the chain as it stands now
    const auto& slots = engine::detail::g_slots;
    for (const Entry& entry : *chain) {
        // Tested just before each call, because an earlier listener may have destroyed this one's
        // object. Generation 0 skips the test.
        if (entry.key.generation && slots[entry.key.slot].generation != entry.key.generation) continue;
        entry.invoke(const_cast<void*>(entry.key.target), entry.key.method, e);
    }
}

} // namespace framework
