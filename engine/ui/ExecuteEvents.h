#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Sends a pointer event to the handlers of an object, or of the first object up the hierarchy that has one.
class ExecuteEvents {
public:
    // Calls `fn(handler)` on every live handler of type H on the object; true when there was one.
    template <class H, class Fn> static bool Execute(GameObject* go, Fn&& fn) {
        if (!go || !go->activeInHierarchy()) return false;
        bool any = false;
        // Handlers may add or remove components: walk by index and re-check the size.
        const auto& comps = go->components();
        for (std::size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            auto* h = dynamic_cast<H*>(c);
            if (!h || !Live(c)) continue;
            any = true;
            fn(*h);
        }
        return any;
    }
    template <class H> static bool HasHandler(const GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (const auto& c : go->components())
            if (dynamic_cast<H*>(c.get()) && Live(c.get())) return true;
        return false;
    }
    // The object itself or its nearest ancestor with a handler of type H.
    template <class H> static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
            if (HasHandler<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }
    template <class H, class Fn> static GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, fn);
        return target;
    }

private:
    static bool Live(const Component* c) {
        if (c->IsDestroyRequested()) return false;
        auto* b = dynamic_cast<const SwitchableComponent*>(c);
        return !b || b->isActiveAndEnabled();
    }
};

} // namespace engine
