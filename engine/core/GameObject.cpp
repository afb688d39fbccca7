/*
 * Creates, changes and finds scene objects. An object owns its components, with the Transform in
 * slot 0, and tells the World about attachments and active changes. The searches all walk
 * World::ForEachGameObject with inactive objects left out.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Current().CreateGameObject(std::move(name), parent);
}

GameObject::~GameObject() {
    // Components first, Transform last: their destructors may still look at the object.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

Scene GameObject::scene() const { return Scene(sceneHandle_); }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Current().OnActiveChanged(this);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    ++componentsVersion_;
    // Comes last, so the World receives a component that already knows its object and can be found
    // by GetComponent.
    World::Current().OnComponentAttached(raw);
    return raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Transform* old = transform_;
    t->gameObject_ = this;
    // Must read the old Transform before slot 0 is overwritten below, which destroys it.
    t->AdoptFrom(*old);
    // Set by hand, since this path does not go through OnComponentAttached.
    t->awoken_ = true;
    t->live_ = true;
    transform_ = t.get();
    components_[0] = std::move(t); // frees the old one; Refs to it read null
    ++componentsVersion_;
    transform_->MarkChanged();
}

// The walk has no early exit, so after the first match the remaining objects are visited but not
// tested.
static GameObject* FindFirst(const std::function<bool(GameObject*)>& pred) {
    GameObject* found = nullptr;
    World::Current().ForEachGameObject(
        [&](GameObject* g) {
            if (!found && pred(g)) found = g;
        },
        false);
    return found;
}

GameObject* GameObject::Find(std::string_view n) {
    // A path "A/B/C" names a root and its descendants.
    if (const auto slash = n.find('/'); slash != std::string_view::npos) {
        // "A/B/C" splits into root "A" and rest "B/C".
        const std::string_view rootName = n.substr(0, slash), rest = n.substr(slash + 1);
        GameObject* result = nullptr;
        FindFirst([&](GameObject* g) {
            // A root with the right name but no active object at the path returns false below, so
            // another root of that name still gets its turn.
            if (g->transform()->parent() || g->name != rootName) return false;
            Transform* t = g->transform()->Find(rest);
            // Kept separately because FindFirst returns the root, not the descendant.
            if (t && t->gameObject()->activeInHierarchy()) result = t->gameObject();
            return result != nullptr;
        });
        return result;
    }
    return FindFirst([&](GameObject* g) { return g->name == n; });
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    return FindFirst([&](GameObject* g) { return g->tag == t; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
    std::vector<GameObject*> out;
    World::Current().ForEachGameObject(
        [&](GameObject* g) {
            if (g->tag == t) out.push_back(g);
        },
        false);
    return out;
}

} // namespace engine
