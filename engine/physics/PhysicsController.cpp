// Character controller motion: collide and slide with a swept capsule, step up, slope limit.
#include "engine/core/GameObject.h"
#include "engine/core/Behaviour.h"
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
    Vector3 blockPoint{0, 0, 0}, blockNormal{0, 0, 0}; // the last wall the side pass ran into

    bool Walkable(const Vector3& n) const { return n.y >= cosSlope - 1e-4f; }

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
            // Keep the skin: down passes may also lift back up to it, other passes never back off.
            const float travel = pass == kDown ? std::max(-skin, h.distance - skin) : std::max(0.f, h.distance - skin);
            c += dir * travel;
            remaining -= dir * travel;
            const Vector3 n = h.normal;
            // As the platform does: what a pass runs into names the flag (up: above, side: sides, down: below).
            flags = flags | (pass == kUp ? CollisionFlags::Above : pass == kSide ? CollisionFlags::Sides : CollisionFlags::Below);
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
                blockPoint = h.point;
                blockNormal = wall;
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

    // Blocked on the ground: when what blocks is a step (a walkable top no higher than the step offset
    // just beyond the contact, not a steep slope), try again lifted over it; keep that when it got further.
    if (blocked && cc->isGrounded() && cc->stepOffset_ > 0.f && vertical <= 0.f) {
        const float feet = beforeSide.y - shape.getHalfHeight() - shape.getRadius();
        const float reach = cc->stepOffset_ + cc->skinWidth_;
        Vector3 probe = m.blockPoint - m.blockNormal * 0.02f;
        probe.y = feet + reach;
        RaycastHit top;
        if (RaycastClosest(probe, Vec3::down, reach + 0.01f, f, top) && m.Walkable(top.normal) &&
            top.point.y > feet + 1e-3f && top.point.y <= feet + cc->stepOffset_ + 1e-3f) {
            Mover s = m;
            s.c = beforeSide;
            s.flags = flagsBefore;
            const float lift = top.point.y - feet + cc->skinWidth_;
            s.Sweep(Vec3::up * lift, kUp);
            const float lifted = s.c.y - beforeSide.y;
            s.flags = flagsBefore;
            s.Sweep(horizontal, kSide);
            s.Sweep(Vec3::down * lifted, kDown);
            if (Horizontal(s.c - beforeSide) > Horizontal(m.c - beforeSide) + 1e-4f) {
                m.c = s.c;
                m.flags = s.flags;
                hits.erase(hits.begin() + static_cast<std::ptrdiff_t>(sideFrom),
                           hits.begin() + static_cast<std::ptrdiff_t>(sideTo));
            } else {
                hits.resize(sideTo);
            }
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
        const auto& list = Receivers(e->receivers, e->go);
        receivers.assign(list.begin(), list.end());
        Ref<CharacterController> self(cc);
        ++depth_;
        for (ControllerColliderHit& h : hits) {
            h.controller = cc;
            Ref<Collider> other(h.collider);
            for (const Ref<Behaviour>& r : receivers) {
                if (!self || !other) break;
                Behaviour* mb = r.get();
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
