#pragma once
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Something attached to a GameObject. Owned by it; dies with it.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }

    // Lower numbers run first in every callback pass; set by the component's constructor.
    int executionOrder() const { return executionOrder_; }

protected:
    Component() = default;
    void SetExecutionOrder(int order) { executionOrder_ = order; }

    // Engine-side notifications: the object became live (active in hierarchy and, for behaviours, enabled)
    // or stopped being live. Systems (physics, nav, UI) hook these to register themselves.
    virtual void InternalAwake() {}
    virtual void InternalEnable() {}
    virtual void InternalDisable() {}
    virtual void InternalDestroy() {}
    virtual bool IsSwitchable() const { return false; }

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    int executionOrder_ = 0;
    bool awoken_ = false;
    bool live_ = false;
};

// A component that can be switched on and off.
class SwitchableComponent : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

protected:
    bool IsSwitchable() const override { return true; }

private:
    friend class GameObject;
    friend class World;
    bool enabled_ = true;
};

} // namespace engine
