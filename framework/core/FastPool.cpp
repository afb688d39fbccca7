/*
 * Takes instances from the back of a cache, or builds them from the template when it is empty, and
 * puts returned ones on the same end. Init must succeed first: it sets the id, makes the inactive
 * holder when warming is on, and fills the cache by passing fresh clones through FastDestroy. A
 * process-wide table of slots and generations records what is cached. Entries are marked on return
 * and unmarked on hand-out, on clearing and when a pool dies, which is how a second return is
 * caught.
 */
#include "framework/core/FastPool.h"

#include "framework/core/WaitUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"

#include <unordered_map>

namespace framework {
namespace {
// Which objects sit in some pool's cache, by engine slot: the generation of the cached object, 0 for none.
// Process-wide, so that an instance cached in one pool is refused by every other one too.
std::vector<std::uint32_t> g_cachedGeneration;

// The slot alone is not enough: if slot 12 was marked with generation 3 and now holds an object of
// generation 4, the numbers differ and the new object counts as not cached.
bool IsCached(const engine::GameObject* go) {
    const std::uint32_t slot = go->refSlot();
    return slot < g_cachedGeneration.size() && g_cachedGeneration[slot] == go->refGeneration();
}

void MarkCached(const engine::GameObject* go, bool cached) {
    const std::uint32_t slot = go->refSlot();
    if (slot >= g_cachedGeneration.size()) {
        if (!cached) return;
        // Growth at least doubles, to keep resizes rare: with 8 entries, slot 8 gives max(9, 16) =
        // 16, and slot 40 gives max(41, 16) = 41.
        g_cachedGeneration.resize(std::max<std::size_t>(slot + 1, g_cachedGeneration.size() * 2), 0);
    }
    g_cachedGeneration[slot] = cached ? go->refGeneration() : 0;
}

bool Gone(const engine::GameObject* go) {
    return !go || go->IsDestroyRequested();
}
} // namespace

FastPool::FastPool(std::string templateName, engine::Transform* rootTransform, bool warmOnLoad,
                   int preloadCount, int capacity)
    : sourceTemplate(std::move(templateName)), Capacity(capacity), PreloadCount(preloadCount),
      WarmOnLoad(warmOnLoad) {
    Init(rootTransform);
}

FastPool::FastPool(int id, std::string templateName, engine::Transform* rootTransform, bool warmOnLoad,
                   int preloadCount, int capacity)
    : sourceTemplate(std::move(templateName)), Capacity(capacity), PreloadCount(preloadCount),
      WarmOnLoad(warmOnLoad), useCustomID(true), customID(id) {
    Init(rootTransform);
}

FastPool::~FastPool() {
    // Instances still cached here may be given to another pool later.
    for (auto& ref : cache)
        if (engine::GameObject* go = ref.get()) MarkCached(go, false);
}

FastPool::FastPool(FastPool&& o)
    : IsValid(o.IsValid), sourceTemplate(std::move(o.sourceTemplate)), Capacity(o.Capacity),
      PreloadCount(o.PreloadCount), NotificationType(o.NotificationType), WarmOnLoad(o.WarmOnLoad),
      ParentOnCache(o.ParentOnCache), useCustomID(o.useCustomID), customID(o.customID), id_(o.id_),
      cache(std::move(o.cache)), parentTransform(o.parentTransform), sceneSource(o.sceneSource) {
    // The old pool's destructor unmarks whatever it still lists, so its cache must be empty or the
    // moved instances would lose their marks.
    o.cache.clear();
}

int FastPool::TemplateID(std::string_view templateName) {
    // Far from the small ids callers choose for their own pools.
    static std::unordered_map<std::string, int> ids;
    auto it = ids.find(std::string(templateName));
    // The count is read before the insert, so the first name gets 0x40000000 and the second
    // 0x40000001; a known name keeps its number.
    if (it == ids.end())
        it = ids.emplace(std::string(templateName), 0x40000000 + static_cast<int>(ids.size())).first;
    return it->second;
}

bool FastPool::Init(engine::Transform* rootTransform) {
    if (sourceTemplate.empty() || !engine::Templates::Has(sourceTemplate)) {
        engine::Debug::LogError("Creating a pool with no template ('{0}'): the pool is not usable.",
                                sourceTemplate);
        IsValid = false;
        return false;
    }
    // A negative count is clamped, since the cast to size_t would turn it into a huge reservation.
    cache.reserve(static_cast<std::size_t>(std::max(PreloadCount, 0)));
    parentTransform = rootTransform;
    id_ = useCustomID ? customID : TemplateID(sourceTemplate);
    if (WarmOnLoad) {
        engine::GameObject* source =
            engine::GameObject::Create(sourceTemplate + "_SceneSource", rootTransform);
        source->SetActive(false);
        sceneSource = source;
    }
    // The holder must exist by now, as Clone builds under it. Capacity applies here too: with
    // PreloadCount 5 and Capacity 3, three clones are cached and two are destroyed.
    for (int i = 0; i < PreloadCount; ++i)
        FastDestroy(Clone(engine::Vec3::zero, engine::Quat::identity, nullptr));
    IsValid = true;
    return true;
}

engine::GameObject* FastPool::Clone(const engine::Vector3& position, const engine::Quaternion& rotation,
                                    engine::Transform* parent) {
    engine::GameObject* go = nullptr;
    if (engine::GameObject* source = sceneSource.get(); WarmOnLoad && source) {
        // Built under the inactive holder, it does not wake here; it is woken when handed out.
        go = engine::Instantiate(sourceTemplate, source->transform());
        if (!go) return nullptr;
        // Switched off before it leaves the inactive holder; otherwise moving it under an active
        // parent would wake it.
        go->SetActive(false);
        go->transform()->SetParent(parent, false);
        go->transform()->SetLocalPosition(position);
        go->transform()->SetLocalRotation(rotation);
        return go;
    }
    go = engine::Instantiate(sourceTemplate, position, rotation);
    if (go && parent) go->transform()->SetParent(parent, false);
    return go;
}

engine::GameObject* FastPool::FastInstantiate(const engine::Vector3& position,
                                              const engine::Quaternion& rotation, engine::Transform* parent) {
    while (!cache.empty()) {
        engine::GameObject* go = cache.back().get();
        cache.pop_back();
        if (Gone(go)) {
            engine::Debug::LogWarning("The pool of {0} holds an empty entry: cached instances must not be "
                                      "destroyed by hand.",
                                      sourceTemplate);
            continue;
        }
        // Unmarked before the wake-up and the notice, so that a component which gives the object
        // back from either is not refused as a duplicate.
        MarkCached(go, false);
        engine::Transform* t = go->transform();
        t->SetLocalPosition(position);
        t->SetLocalRotation(rotation);
        if (parent) t->SetParent(parent, false);
        go->SetActive(true);
        Notify(go, true);
        return go;
    }
    // Only reused instances are notified; a new one is just activated.
    engine::GameObject* go = Clone(position, rotation, parent);
    if (go && WarmOnLoad) go->SetActive(true);
    return go;
}

engine::GameObject* FastPool::FastInstantiate(engine::Transform* parent) {
    return FastInstantiate(engine::Vec3::zero, engine::Quat::identity, parent);
}

void FastPool::FastDestroy(engine::GameObject* sceneObject) {
    if (!sceneObject) {
        engine::Debug::LogWarning("Attempt to destroy a null object");
        return;
    }
    if (IsCached(sceneObject)) {
        engine::Debug::LogWarning("{0} is already cached in a pool: it was given back twice and is ignored.",
                                  sceneObject->name);
        return;
    }
    // Checked before adding, so Capacity 2 accepts returns at sizes 0 and 1 and destroys the next
    // one, without a notice.
    if (Capacity > 0 && static_cast<int>(cache.size()) >= Capacity) {
        engine::Object::Destroy(sceneObject);
        return;
    }
    // Listed and marked before the notice, so an item that returns the object again from
    // OnFastDestroy meets the check above instead of recursing.
    cache.emplace_back(sceneObject);
    MarkCached(sceneObject, true);
    if (ParentOnCache)
        if (engine::Transform* root = parentTransform.get()) sceneObject->transform()->SetParent(root, false);
    Notify(sceneObject, false);
    sceneObject->SetActive(false);
}

void FastPool::Uncache(engine::GameObject* go) {
    MarkCached(go, false);
    engine::Object::Destroy(go);
}

void FastPool::ClearCache() {
    while (!cache.empty()) {
        engine::GameObject* go = cache.back().get();
        cache.pop_back();
        if (go) Uncache(go);
    }
}

engine::IEnumerator FastPool::CoClearCache() {
    // The coroutine can outlive the pool. This copy lives in the coroutine's own frame, and after
    // each wait expired() is tested before the cache, because the pool's members may be gone by
    // then.
    const std::weak_ptr<int> alive = alive_;
    while (!alive.expired() && !cache.empty()) {
        co_await WaitUtils::WaitForFrame;
        if (alive.expired() || cache.empty()) break;
        engine::GameObject* go = cache.back().get();
        cache.pop_back();
        if (go) Uncache(go);
    }
}

void FastPool::Notify(engine::GameObject* go, bool instantiated) const {
    auto tell = [instantiated](IFastPoolItem* item) {
        if (instantiated)
            item->OnFastInstantiate();
        else
            item->OnFastDestroy();
    };
    switch (NotificationType) {
    case PoolItemNotificationType::None:
        return;
    case PoolItemNotificationType::Interface:
    case PoolItemNotificationType::SendMessage: {
        // Collected first, because a handler may add or remove components and upset a loop over
        // the live list; a component destroyed meanwhile reads as null and is skipped.
        std::vector<engine::Ref<engine::Component>> comps;
        for (const auto& c : go->components())
            if (dynamic_cast<IFastPoolItem*>(c.get())) comps.emplace_back(c.get());
        for (auto& r : comps)
            if (auto* item = dynamic_cast<IFastPoolItem*>(r.get())) tell(item);
        return;
    }
    case PoolItemNotificationType::BroadcastMessage:
        for (IFastPoolItem* item : go->GetComponentsInChildren<IFastPoolItem>())
            tell(item);
        return;
    }
}

} // namespace framework
