#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace physics_detail {
struct ColliderEntry;
}

// Base of every collider. Live (registered with the physics world) while enabled on an active object.
// A collider belongs to the nearest Rigidbody on its object or above it; without one it is static.
// Trigger colliders report overlaps (OnTrigger*) instead of colliding.
class Collider : public SwitchableComponent {
public:
    ~Collider() override;

    ColliderType type() const { return type_; }

    bool isTrigger() const { return isTrigger_; }
    // Takes effect at once: pairs of the old kind end (exit), the new kind starts at the next step.
    void SetIsTrigger(bool on);

    const PhysicMaterial& material() const { return material_; }
    void SetMaterial(const PhysicMaterial& m);

    // The live body that moves this collider, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    bool isStatic() const { return attachedRigidbody() == nullptr; }

    // The shape in world space as of now (transform read at the call), mesh triangles included.
    ColliderShape GetWorldShape() const;
    // World axis-aligned bounds as of now.
    void GetWorldBounds(Vector3& min, Vector3& max) const;

protected:
    explicit Collider(ColliderType type) : type_(type) {}

    // Shape parameters in the transform's local space, before scale.
    struct LocalShape {
        Vector3 center{0, 0, 0};
        Vector3 size{0, 0, 0};
        float radius = 0.f;
        float height = 0.f;
        int direction = 1;
    };
    virtual LocalShape localShape() const = 0;

    // Derived setters call this so the physics world rebuilds the shape.
    void ShapeChanged();
    // Registered with the physics world (enabled on an active object).
    bool registered() const { return entry_ != nullptr; }

    void InternalEnable() override;
    void InternalDisable() override;
    void InternalDestroy() override;

private:
    friend class PhysicsWorld;
    ColliderShape ScaledShape(bool withMesh) const;

    ColliderType type_;
    bool isTrigger_ = false;
    PhysicMaterial material_{};
    physics_detail::ColliderEntry* entry_ = nullptr;
};

} // namespace engine
