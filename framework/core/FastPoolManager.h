#pragma once
#include "framework/core/FastPool.h"

#include "engine/core/Behaviour.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace framework {

// The scene's pools, keyed by template (or by a caller's id). All lookups go through the registered
// manager; when no scene has placed one, the first lookup makes one in the active scene.
class FastPoolManager : public engine::Behaviour {
public:
    FastPoolManager() = default;

    static engine::Ref<FastPoolManager> Instance() { return instance_; }

    // Authored pools, taken over (and emptied) when the manager wakes.
    std::vector<FastPool> predefinedPools;
    const std::unordered_map<int, FastPool*>& Pools() const { return pools; }

    static FastPool* CreatePool(std::string_view templateName, bool warmOnLoad, int preloadCount,
                                int capacity);
    static FastPool* CreatePool(int id, std::string_view templateName, bool warmOnLoad, int preloadCount,
                                int capacity);
    // Component-template form: a template whose root carries T.
    template <class T>
    static FastPool* CreatePoolC(std::string_view templateName, bool warmOnLoad, int preloadCount,
                                 int capacity) {
        return CreatePool(templateName, warmOnLoad, preloadCount, capacity);
    }

    // A missing pool is always made, whatever the flag: 5 preloaded for a template, none for a component
    // template (GetPool<T>) or a custom id.
    static FastPool* GetPool(std::string_view templateName, bool createIfNotExists = true);
    static FastPool* GetPool(std::string_view templateName, int preloadCount, bool createIfNotExists);
    static FastPool* GetPool(int id, std::string_view templateName, bool createIfNotExists);
    template <class T>
    static FastPool* GetPool(std::string_view templateName, bool createIfNotExists = true) {
        return GetPoolOf(templateName, 0, createIfNotExists);
    }
    // Warms on load whatever is asked.
    static void CreatPoolIfNotExisted(std::string_view templateName, bool warmOnLoad, int preloadCount,
                                      int capacity);
    static void DestroyPool(FastPool* pool);

    // Clears every pool slowly, one after the other; the pools stay registered.
    engine::IEnumerator CoDestroyPoolSlowly();

protected:
    void Awake() override;

private:
    static FastPoolManager& Registered();
    static FastPool* GetPoolOf(std::string_view templateName, int preloadCount, bool createIfNotExists);
    FastPool* Find(int id) const;
    FastPool* Add(FastPool&& pool);

    static inline engine::Ref<FastPoolManager> instance_;
    std::unordered_map<int, FastPool*> pools;
    std::vector<std::unique_ptr<FastPool>> owned; // in creation order
};

} // namespace framework
