// Character controller motion: collide and slide with a swept capsule, step up, slope limit.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace engine {

using namespace physics_detail;

namespace {

enum Pass { kUp, kSide, kDown };

struct Mover {
    PhysicsWorld& world;
    const btCapsuleShape& shape;
    const PhysicsWorld::QueryFilter& filter;
    float skin;
    float cosSlope;
    Vector3 c;               // capsule centre
    CollisionFlags flags = CollisionFlags::None;
    std::vector<ControllerColliderHit>& hits;
    Vector3 moveDir;
    bool walkableGround = false;

    bool Walkable(const Vector3& n) const { return n.y >= cosSlope - 1e-4f; }

    CollisionFlags Classify(const Vector3& point) const {
        const float half = shape.getHalfHeight();
        if (point.y <= c.y - half + 1e-3f) return CollisionFlags::Below;
        if (point.y >= c.y + half - 1e-3f) return CollisionFlags::Above;
        return CollisionFlags::Sides;
    }

    // Moves the capsule by `delta`, sliding on what it meets. Returns whether a wall stopped side motion.
    bool Sweep(Vector3 remaining, Pass pass) {
        bool blocked = false;
        for (int iter = 0; iter < 5; ++iter) {
            const float len = Magnitude(remaining);
            if (len < 1e-6f) break;
            const Vector3 dir = remaining / len;
            RaycastHit h;
            if (!world.ConvexCastClosest(shape, ToBt(c, Quat::identity), dir, len + skin, filter, h, true)) {
                c += remaining;
                break;
            }
            const float travel = std::max(0.f, h.distance - skin);
            c += dir * travel;
            remaining -= dir * travel;
            const Vector3 n = h.normal;
            flags = flags | Classify(h.point);
            hits.push_back({nullptr, h.collider, h.point, n, moveDir, Magnitude(remaining)});
            if (pass == kUp) break;
            if (pass == kDown) {
                if (Walkable(n)) {
                    walkableGround = true;
                    break;
                }
                remaining -= n * glm::dot(remaining, n);
                continue;
            }
            // Side: walls and slopes too steep to walk are vertical walls; walkable slopes are climbed.
            Vector3 wall = n;
            if (!Walkable(n)) {
                wall.y = 0.f;
                wall = Magnitude(wall) > 1e-4f ? Normalized(wall) : n;
                blocked = true;
            }
            remaining -= wall * glm::dot(remaining, wall);
            if (!Walkable(n)) remaining.y = std::min(remaining.y, 0.f);
        }
        return blocked;
    }
};

float Horizontal(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

} // namespace

CollisionFlags PhysicsWorld::MoveController(CharacterController* cc, const Vector3& motion) {
    ColliderEntry* e = cc->entry_;
    Transform* t = cc->transform();
    const Vector3 start = t->position();
    if (Magnitude(motion) < cc->minMoveDistance_) {
        cc->velocity_ = Vector3(0);
        return cc->collisionFlags_;
    }
    const auto& shape = static_cast<const btCapsuleShape&>(*e->shape);
    const Vector3 offset = cc->center_ * glm::abs(t->lossyScale());

    QueryFilter f;
    f.layerMask = LayerCollisionMask(cc->gameObject()->layer);
    f.solidOnly = true;
    f.excludeCollider = cc;
    f.excludeBody = cc->GetComponentInParent<Rigidbody>();

    std::vector<ControllerColliderHit> hits;
    hits.swap(controllerHits_);
    hits.clear();
    const float cosSlope = std::cos(cc->slopeLimit_ * Mathf::Deg2Rad);
    Mover m{*this, shape, f, cc->skinWidth_, cosSlope, start + offset, CollisionFlags::None, hits,
            Normalized(motion)};

    // Out of anything it was pushed into (or teleported into) first.
    for (int iter = 0; iter < 4; ++iter) {
        Penetrations(shape, ToBt(m.c, Quat::identity), f, penetrations_);
        const Penetration* deepest = nullptr;
        for (const Penetration& p : penetrations_)
            if (!deepest || p.depth > deepest->depth) deepest = &p;
        if (!deepest || deepest->depth < 1e-4f) break;
        m.c += deepest->normal * (deepest->depth + 1e-3f);
    }

    const float vertical = motion.y;
    const Vector3 horizontal(motion.x, 0.f, motion.z);
    if (vertical > 0.f) m.Sweep(Vec3::up * vertical, kUp);

    const Vector3 beforeSide = m.c;
    const CollisionFlags flagsBefore = m.flags;
    const std::size_t sideFrom = hits.size();
    const bool blocked = m.Sweep(horizontal, kSide);
    const std::size_t sideTo = hits.size();

    // Blocked on the ground: try again lifted by the step offset, keep it when it lands on walkable
    // ground no higher than the step offset and got further.
    if (blocked && cc->isGrounded() && cc->stepOffset_ > 0.f && vertical <= 0.f) {
        Mover s = m;
        s.c = beforeSide;
        s.flags = flagsBefore;
        s.walkableGround = false;
        s.Sweep(Vec3::up * cc->stepOffset_, kUp);
        const float lifted = s.c.y - beforeSide.y;
        s.flags = flagsBefore;
        s.Sweep(horizontal, kSide);
        s.Sweep(Vec3::down * (lifted + cc->skinWidth_), kDown);
        const float gain = s.c.y - beforeSide.y;
        const float progressStep = Horizontal(s.c - beforeSide);
        const float progressFlat = Horizontal(m.c - beforeSide);
        if (s.walkableGround && gain <= cc->stepOffset_ + 1e-3f && progressStep > progressFlat + 1e-4f) {
            m.c = s.c;
            m.flags = s.flags;
            hits.erase(hits.begin() + static_cast<std::ptrdiff_t>(sideFrom), hits.begin() + static_cast<std::ptrdiff_t>(sideTo));
        } else {
            hits.resize(sideTo);
        }
    }
    if (vertical < 0.f) m.Sweep(Vec3::up * vertical, kDown);

    const Vector3 end = m.c - offset;
    t->SetPosition(end);
    e->stamp = t->changeStamp();
    PlaceOwnObject(e);
    cc->collisionFlags_ = m.flags;
    const float dt = Time::deltaTime();
    cc->velocity_ = dt > 0.f ? (end - start) / dt : Vector3(0);
    const CollisionFlags result = m.flags;

    // Hit messages go to the controller's object once the motion is done.
    if (!hits.empty()) {
        if (scratch_.size() <= static_cast<std::size_t>(depth_)) scratch_.push_back(std::make_unique<DispatchScratch>());
        auto& receivers = scratch_[static_cast<std::size_t>(depth_)]->receivers;
        const auto& list = Receivers(e->receivers, cc->gameObject());
        receivers.assign(list.begin(), list.end());
        Ref<CharacterController> self(cc);
        ++depth_;
        for (ControllerColliderHit& h : hits) {
            h.controller = cc;
            Ref<Collider> other(h.collider);
            for (const Ref<MonoBehaviour>& r : receivers) {
                if (!self || !other) break;
                MonoBehaviour* mb = r.get();
                if (mb && !mb->IsDestroyRequested() && mb->gameObject()->activeInHierarchy()) mb->OnControllerColliderHit(h);
            }
        }
        --depth_;
    }
    hits.clear();
    if (controllerHits_.capacity() < hits.capacity()) controllerHits_.swap(hits);
    return result;
}

} // namespace engine
