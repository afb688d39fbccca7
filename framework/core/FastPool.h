#pragma once
#include "framework/core/IFastPoolItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace framework {

// Recycles instances of one template (an engine::Templates name). FastInstantiate hands out the most
// recently returned instance, or builds a new one; FastDestroy deactivates an instance and caches it.
// An instance given back while it is already cached (twice, or to a second pool) is refused with a warning,
// so no instance is ever handed to two callers.
class FastPool {
public:
    // Authored: fill the fields below, then Init(root).
    FastPool() = default;
    FastPool(std::string templateName, engine::Transform* rootTransform, bool warmOnLoad, int preloadCount,
             int capacity);
    FastPool(int id, std::string templateName, engine::Transform* rootTransform, bool warmOnLoad,
             int preloadCount, int capacity);
    // A moved pool is a new pool to any slow clear still running on the old one.
    FastPool(FastPool&& other);
    FastPool& operator=(FastPool&&) = delete;
    FastPool(const FastPool&) = delete;
    ~FastPool();

    // The key of a template's pool: one id per template name for the whole run.
    static int TemplateID(std::string_view templateName);

    bool Init(engine::Transform* rootTransform);

    // The instance placed at `position`/`rotation` (local to `parent` when one is given), or null.
    engine::GameObject* FastInstantiate(const engine::Vector3& position, const engine::Quaternion& rotation,
                                        engine::Transform* parent = nullptr);
    engine::GameObject* FastInstantiate(engine::Transform* parent = nullptr);
    template <class T> T* FastInstantiate(engine::Transform* parent = nullptr) {
        return ComponentOf<T>(FastInstantiate(parent));
    }
    template <class T>
    T* FastInstantiate(const engine::Vector3& position, const engine::Quaternion& rotation,
                       engine::Transform* parent = nullptr) {
        return ComponentOf<T>(FastInstantiate(position, rotation, parent));
    }

    void FastDestroy(engine::GameObject* sceneObject);
    void FastDestroy(engine::Component* component) {
        FastDestroy(component ? component->gameObject() : nullptr);
    }

    void ClearCache();
    // The same, one instance per frame (each destruction waits for the end of a frame). Run it on a
    // component: owner->StartCoroutine(pool.CoClearCache()).
    engine::IEnumerator CoClearCache();

    int ID() const { return id_; }
    int Cached() const { return static_cast<int>(cache.size()); }
    const std::string& Name() const { return sourceTemplate; }
    bool IsValid = false;

    // Authored fields.
    std::string sourceTemplate;
    int Capacity = 0; // 0: no limit
    int PreloadCount = 0;
    PoolItemNotificationType NotificationType = PoolItemNotificationType::None;
    bool WarmOnLoad = true; // new instances are built inactive and woken when handed out
    bool ParentOnCache = false;
    bool useCustomID = false;
    int customID = -1;

private:
    template <class T> static T* ComponentOf(engine::GameObject* go) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return go;
        else
            return go ? go->GetComponent<T>() : nullptr;
    }
    engine::GameObject* Clone(const engine::Vector3& position, const engine::Quaternion& rotation,
                              engine::Transform* parent);
    void Notify(engine::GameObject* go, bool instantiated) const;
    void Uncache(engine::GameObject* go);

    int id_ = 0;
    std::vector<engine::Ref<engine::GameObject>> cache; // newest last
    engine::Ref<engine::Transform> parentTransform;
    // Inactive holder under the root: new instances are built below it, so they wake only when handed out.
    engine::Ref<engine::GameObject> sceneSource;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0); // lets a running slow clear see the pool go
};

} // namespace framework
