/*
 * Finds or builds pools by integer id and owns them while they are registered. Creation and lookup
 * by callers go through Registered, which makes a manager if there is none; a new pool is
 * initialised first and moved in by Add only if that succeeded. The map serves lookups while the
 * vector holds ownership, so the two must change together.
 */
#include "framework/core/FastPoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace framework {

FastPoolManager& FastPoolManager::Registered() {
    if (FastPoolManager* m = instance_.get()) return *m;
    auto* made = engine::GameObject::Create("FastPoolManager")->AddComponent<FastPoolManager>();
    instance_ = made; // registered now, also when its Awake waits for a build to end
    return *made;
}

void FastPoolManager::Awake() {
    // The instance may already be this object, when Registered recorded it before Awake ran; that
    // case goes on to the set-up.
    if (FastPoolManager* registered = instance_.get(); registered && registered != this) {
        engine::Debug::LogError("You cannot have more than one instance of FastPoolManager in the scene!");
        predefinedPools.clear();
        return;
    }
    instance_ = this;
    for (FastPool& authored : predefinedPools) {
        if (!authored.Init(transform())) continue;
        // The id is known only after Init. On a clash the pool registered first stays, and this
        // one is dropped by the final clear.
        if (Find(authored.ID())) {
            engine::Debug::LogError(
                "FastPoolManager has a several pools with the same ID. Please make sure that "
                "all your pools have unique IDs");
            continue;
        }
        Add(std::move(authored));
    }
    predefinedPools.clear();
}

FastPool* FastPoolManager::Find(int id) const {
    auto it = pools.find(id);
    return it == pools.end() ? nullptr : it->second;
}

FastPool* FastPoolManager::Add(FastPool&& pool) {
    // Held by unique_ptr, so pointers given to callers stay valid as the vector grows. Callers
    // check Find first, because the map write below would replace an existing entry.
    owned.push_back(std::make_unique<FastPool>(std::move(pool)));
    FastPool* raw = owned.back().get();
    pools[raw->ID()] = raw;
    return raw;
}

FastPool* FastPoolManager::CreatePool(std::string_view templateName, bool warmOnLoad, int preloadCount,
                                      int capacity) {
    if (templateName.empty()) {
        engine::Debug::LogError("Creating pool with null object");
        return nullptr;
    }
    FastPoolManager& m = Registered();
    // An existing pool comes back as it is; the warm, preload and capacity arguments then have no
    // effect.
    if (FastPool* existing = m.Find(FastPool::TemplateID(templateName))) return existing;
    FastPool pool(std::string(templateName), m.transform(), warmOnLoad, preloadCount, capacity);
    return pool.IsValid ? m.Add(std::move(pool)) : nullptr;
}

FastPool* FastPoolManager::CreatePool(int id, std::string_view templateName, bool warmOnLoad,
                                      int preloadCount, int capacity) {
    if (templateName.empty()) {
        engine::Debug::LogError("Creating pool with null object");
        return nullptr;
    }
    FastPoolManager& m = Registered();
    // Only the id is compared, so an id already used for another template returns that template's
    // pool.
    if (FastPool* existing = m.Find(id)) return existing;
    FastPool pool(id, std::string(templateName), m.transform(), warmOnLoad, preloadCount, capacity);
    return pool.IsValid ? m.Add(std::move(pool)) : nullptr;
}

FastPool* FastPoolManager::GetPoolOf(std::string_view templateName, int preloadCount,
                                     bool /*createIfNotExists*/) {
    if (templateName.empty()) {
        engine::Debug::LogError("Trying to get pool for null object");
        return nullptr;
    }
    if (FastPool* existing = Registered().Find(FastPool::TemplateID(templateName))) return existing;
    return CreatePool(templateName, true, preloadCount, 0);
}

FastPool* FastPoolManager::GetPool(std::string_view templateName, bool createIfNotExists) {
    return GetPoolOf(templateName, 5, createIfNotExists);
}

FastPool* FastPoolManager::GetPool(std::string_view templateName, int preloadCount, bool createIfNotExists) {
    return GetPoolOf(templateName, preloadCount, createIfNotExists);
}

FastPool* FastPoolManager::GetPool(int id, std::string_view templateName, bool /*createIfNotExists*/) {
    if (FastPool* existing = Registered().Find(id)) return existing;
    return CreatePool(id, templateName, true, 0, 0);
}

void FastPoolManager::CreatPoolIfNotExisted(std::string_view templateName, bool /*warmOnLoad*/,
                                            int preloadCount, int capacity) {
    // Empty names are tested first, so they return without a log line and without a manager being
    // made.
    if (templateName.empty() || Registered().Find(FastPool::TemplateID(templateName))) return;
    CreatePool(templateName, true, preloadCount, capacity);
}

void FastPoolManager::DestroyPool(FastPool* pool) {
    if (!pool) return;
    FastPoolManager& m = Registered();
    auto it = std::find_if(m.owned.begin(), m.owned.end(), [&](const auto& p) { return p.get() == pool; });
    if (it == m.owned.end()) return;
    // The pool's destructor only unmarks cached instances, so they are destroyed here first. The
    // erase from owned comes last because it frees the pool.
    pool->ClearCache();
    if (auto found = m.pools.find(pool->ID()); found != m.pools.end() && found->second == pool)
        m.pools.erase(found);
    m.owned.erase(it);
}

engine::IEnumerator FastPoolManager::CoDestroyPoolSlowly() {
    // Ids are copied because pools can be added or destroyed during the waits; each one is looked
    // up again and skipped if gone.
    std::vector<int> ids;
    for (const auto& p : owned)
        ids.push_back(p->ID());
    for (int id : ids)
        if (FastPool* pool = Find(id)) co_await pool->CoClearCache();
}

} // namespace framework
