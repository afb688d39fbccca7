/*
 * Ties a collider's lifetime and settings to the physics world and computes its shape in world
 * space. Enabling adds it to the world; while entry_ is set, changes and removal are passed on,
 * and otherwise setters only store the value. Both public shape queries go through ScaledShape,
 * which combines the subclass's localShape with the current transform, so they do not depend on
 * the collider being live.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace engine {

namespace {
float MaxComponent(const Vector3& v) { return std::max(v.x, std::max(v.y, v.z)); }

void ExpandBounds(ColliderShape& s, const Vector3& p) {
    s.boundsMin = glm::min(s.boundsMin, p);
    s.boundsMax = glm::max(s.boundsMax, p);
}
} // namespace

Collider::~Collider() = default;

void Collider::SetIsTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    if (entry_)
        if (PhysicsWorld* w = PhysicsWorld::Find()) w->ColliderFlagsChanged(this);
}

void Collider::SetMaterial(const PhysicMaterial& m) {
    material_ = m;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (entry_) return PhysicsWorld::AttachedBody(entry_);
    // Not live: the body it would join.
    return GetComponentInParent<Rigidbody>();
}

void Collider::ShapeChanged() {
    if (entry_)
        if (PhysicsWorld* w = PhysicsWorld::Find()) w->ColliderShapeChanged(this);
}

void Collider::InternalEnable() { PhysicsWorld::Get().AddCollider(this); }

void Collider::InternalDisable() {
    if (entry_)
        if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveCollider(this);
}

void Collider::InternalDestroy() { InternalDisable(); }

ColliderShape Collider::ScaledShape(bool withMesh) const {
    const Transform* t = transform();
    const LocalShape ls = localShape();
    // Mirroring scales are made positive so that sizes and radii stay non-negative.
    const Vector3 scale = glm::abs(t->lossyScale());
    ColliderShape s;
    s.type = type_;
    s.isTrigger = isTrigger_;
    s.isStatic = attachedRigidbody() == nullptr;
    s.layer = gameObject()->layer;
    s.rotation = t->rotation();
    s.center = t->TransformPoint(ls.center);
    s.direction = ls.direction;
    switch (type_) {
    case ColliderType::Box: {
        s.size = glm::abs(ls.size) * scale;
        // Each world extent sums the absolute contributions of the three rotated half edges. A
        // 2-unit cube turned 45 degrees about Y has half 1 and x extent 0.707 + 0.707, about
        // 1.414.
        const glm::mat3 r = glm::mat3_cast(s.rotation);
        const Vector3 half = s.size * 0.5f;
        const Vector3 ext = glm::abs(r[0]) * half.x + glm::abs(r[1]) * half.y + glm::abs(r[2]) * half.z;
        s.boundsMin = s.center - ext;
        s.boundsMax = s.center + ext;
        break;
    }
    case ColliderType::Sphere:
    case ColliderType::Wheel:
        // A sphere cannot become an ellipsoid, so the largest scale component wins: radius 0.5 at
        // scale (1, 3, 2) gives 1.5.
        s.radius = std::abs(ls.radius) * MaxComponent(scale);
        s.boundsMin = s.center - Vector3(s.radius);
        s.boundsMax = s.center + Vector3(s.radius);
        break;
    case ColliderType::CharacterController:
        // Always upright, whatever the transform's rotation.
        s.rotation = Quat::identity;
        // Replaces the centre computed above, since TransformPoint would have rotated the offset.
        s.center = t->position() + ls.center * scale;
        [[fallthrough]];
    case ColliderType::Capsule: {
        const int d = std::clamp(ls.direction, 0, 2);
        s.direction = d;
        const float axial = scale[d];
        // The two axes across the capsule share one radius, so the larger scale is used. With
        // direction 1, radius 0.5, height 2 and scale (2, 1, 1), the radius is 1 and the height
        // stays 2, the least allowed, which makes a sphere.
        const float radial = std::max(scale[(d + 1) % 3], scale[(d + 2) % 3]);
        s.radius = std::abs(ls.radius) * radial;
        s.height = std::max(std::abs(ls.height) * axial, 2.f * s.radius);
        const Vector3 a = s.axis() * (s.height * 0.5f - s.radius);
        s.boundsMin = glm::min(s.center - a, s.center + a) - Vector3(s.radius);
        s.boundsMax = glm::max(s.center - a, s.center + a) + Vector3(s.radius);
        break;
    }
    case ColliderType::Mesh: {
        const auto* mesh = static_cast<const MeshCollider*>(this);
        // Inverted infinite bounds let the first vertex set both corners.
        s.boundsMin = Vector3(Mathf::Infinity);
        s.boundsMax = Vector3(-Mathf::Infinity);
        if (withMesh) {
            s.vertices.reserve(mesh->vertices().size());
            for (const Vector3& v : mesh->vertices()) {
                s.vertices.push_back(t->TransformPoint(v));
                ExpandBounds(s, s.vertices.back());
            }
            s.indices = mesh->indices();
        } else {
            // Bounds alone need no vertex copy, so the matrix is fetched once for the whole loop.
            const Matrix4x4 m = t->localToWorldMatrix();
            for (const Vector3& v : mesh->vertices()) ExpandBounds(s, Vector3(m * Vector4(v, 1.f)));
        }
        // Without vertices the inverted infinities would remain, so the bounds collapse to a
        // point.
        if (mesh->vertices().empty()) s.boundsMin = s.boundsMax = s.center;
        break;
    }
    }
    return s;
}

ColliderShape Collider::GetWorldShape() const { return ScaledShape(true); }

void Collider::GetWorldBounds(Vector3& min, Vector3& max) const {
    const ColliderShape s = ScaledShape(false);
    min = s.boundsMin;
    max = s.boundsMax;
}

} // namespace engine
