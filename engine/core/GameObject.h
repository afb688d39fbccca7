/*
 * Defines the scene node and the templates that add and look up components by type. AddComponent
 * builds the component and hands it to one of two private paths, one for Transforms and one for
 * the rest. Lookups go through components_ with dynamic_cast and skip components already marked
 * for destruction. Component's own lookups forward to these, and the scene-wide searches at the
 * end apply the same test to the objects the World visits.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class World;

// A node of the scene graph: a name, a tag, a layer, an active flag, a Transform and components.
class GameObject final : public Object {
public:
    // Creates a root object in the active scene (or under `parent`).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    // Names need not be unique, and no index hangs on name or tag: the searches compare the
    // strings afresh, so both can be assigned at any time.
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // The same object as components_[0]. Adding a Transform subclass frees the old one, so a raw
    // pointer kept from before then dangles.
    Transform* transform() const { return transform_; }
    Scene scene() const;

    // SetActive writes this flag and notifies the World; the searches look at activeInHierarchy
    // instead.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }

    // Adding a Transform subclass (a RectTransform) replaces the object's Transform.
    template <class T, class... Args> T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    // Includes components marked for destruction, so code walking the list has to check
    // IsDestroyRequested itself. Adding a component may reallocate it, so don't add while
    // iterating.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Bumped whenever a component is added, replaced or removed; for systems that cache per-object lookups.
    std::uint64_t componentsVersion() const { return componentsVersion_; }

    // Searches every loaded scene and the persistent one (active objects only).
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

private:
    friend class World;
    friend class Transform;
    friend class Object;
    // Private, so outside code gets its objects through Create rather than building one that no
    // World knows of.
    GameObject() = default;
    Component* AttachComponent(std::unique_ptr<Component> c);
    void ReplaceTransform(std::unique_ptr<Transform> t);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Transform* transform_ = nullptr;
    // Owns the components. Slot 0 holds the Transform; the destructor and ReplaceTransform depend
    // on that order.
    std::vector<std::unique_ptr<Component>> components_;
    int sceneHandle_ = 0;
    std::size_t storeIndex_ = 0;
    std::uint64_t componentsVersion_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move, which leaves `c` empty. The object owns the component; the caller
    // gets a plain pointer.
    T* raw = c.get();
    // Chosen at compile time. Transform itself counts as its own base here, so adding a plain
    // Transform also replaces, and the object never ends up with two.
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(c));
    } else {
        AttachComponent(std::move(c));
    }
    return raw;
}

// Gives the first match in list order. T may be a base class or an interface unrelated to
// Component, since dynamic_cast looks at the real object.
template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) out.push_back(t);
    return out;
}

// Walks depth first, each object before its children: for a root with children A and B, where A
// has a child A1, the order is root, A, A1, B.
template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    // An inactive object ends the walk for its whole subtree. This includes the starting object,
    // so without includeInactive a search from an inactive object finds nothing.
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (Transform* child : transform_->children()) {
        child->gameObject()->CollectInChildren(out, includeInactive, firstOnly);
        // `out` is shared by the whole recursion, so one hit deep down stops every level above it.
        // That needs `out` to be empty at the start; an earlier entry would end the search after
        // the first child.
        if (firstOnly && !out.empty()) return;
    }
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

// Starts at this object, not at its parent, so a component of its own wins over one further up.
template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (Transform* t = transform_; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        // Skips this level only: an active ancestor above an inactive object can still match.
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

// These forwarders are defined here because Component.h only forward-declares GameObject; code
// that calls them needs this header.
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const {
    return gameObject_->GetComponentInChildren<T>(inc);
}
template <class T> T* Component::GetComponentInParent(bool inc) const {
    return gameObject_->GetComponentInParent<T>(inc);
}
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
    return gameObject_->GetComponentsInChildren<T>(inc);
}

} // namespace engine

#include "engine/core/World.h"

namespace engine {

// includeInactive is about objects, not about a component's enabled flag: disabled components on
// visited objects are returned either way. An object with several matches adds them all.
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    World::Current().ForEachGameObject(
        [&](GameObject* go) {
            for (const auto& c : go->components())
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) out.push_back(t);
        },
        includeInactive);
    return out;
}

template <class T> T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    World::Current().ForEachGameObject(
        [&](GameObject* go) {
            // The walk cannot be stopped from inside, so after a match the remaining objects are
            // passed over cheaply.
            if (found) return;
            found = go->GetComponent<T>();
        },
        includeInactive);
    return found;
}

} // namespace engine
