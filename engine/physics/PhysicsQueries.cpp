// Queries against the physics world: rays (analytic for primitives, Bullet for meshes), shape casts
// and overlaps (Bullet). Results are put in the documented order here.
#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <algorithm>
#include <cmath>

namespace engine {

using namespace physics_detail;

namespace {

// Long enough for any scene, short enough for float precision in Bullet.
constexpr float kMaxQueryDistance = 1e5f;

struct RayLocal {
    btVector3 o, d; // origin and unit direction in the shape's frame
};

// Rays that start inside a convex shape do not hit it (as the platform does).
bool RayBox(const RayLocal& r, const btVector3& h, float maxT, float& t, btVector3& n) {
    // Clips the ray against three pairs of planes: tmin is the latest entry, tmax the earliest
    // exit. For half extents of 1, origin (-3, 0, 0) and direction (1, 0, 0), the x planes give 2
    // and 4, so the hit is at t = 2 with normal (-1, 0, 0).
    float tmin = -Mathf::Infinity, tmax = Mathf::Infinity;
    int axis = -1;
    float sign = 0.f;
    for (int i = 0; i < 3; ++i) {
        const float o = r.o[i], d = r.d[i];
        // Parallel to this pair of planes: the ray is outside them for its whole length, or they
        // set no limit. This also avoids dividing by zero.
        if (std::abs(d) < 1e-12f) {
            if (o < -h[i] || o > h[i]) return false;
            continue;
        }
        const float inv = 1.f / d;
        float t1 = (-h[i] - o) * inv, t2 = (h[i] - o) * inv;
        float s = -1.f;
        // Moving towards negative coordinates, the ray enters through the positive face, so the
        // distances swap and the normal's sign turns positive.
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.f;
        }
        // Strictly greater: when a ray meets an edge, the lower axis supplies the normal.
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    // A negative tmin means the origin is inside the box or the box lies behind it. An origin
    // exactly on a face, heading inwards, still hits at t = 0.
    if (axis < 0 || tmin < 0.f || tmin > maxT) return false;
    t = tmin;
    n = btVector3(0, 0, 0);
    n[axis] = sign;
    return true;
}

// With a unit direction the quadratic is t*t + 2bt + cc = 0, and the smaller root is the entry.
// From (0, 0, -5) along +z at a unit sphere: b = -5, cc = 24, disc = 1, t = 4. Negative cc means
// the origin is inside; positive b means the ray is heading away.
bool RaySphere(const btVector3& o, const btVector3& d, const btVector3& c, float radius, float maxT, float& t) {
    const btVector3 oc = o - c;
    const float cc = oc.length2() - radius * radius;
    if (cc < 0.f) return false;
    const float b = oc.dot(d);
    if (b > 0.f) return false;
    const float disc = b * b - cc;
    if (disc < 0.f) return false;
    t = -b - std::sqrt(disc);
    return t >= 0.f && t <= maxT;
}

// Capsule along local axis `axis` with half segment length `half`.
bool RayCapsule(const RayLocal& r, int axis, float half, float radius, float maxT, float& t, btVector3& n) {
    btVector3 p0(0, 0, 0), p1(0, 0, 0);
    p0[axis] = -half;
    p1[axis] = half;
    // Inside: origin within radius of the segment.
    const float along = Mathf::Clamp(r.o[axis], -half, half);
    btVector3 nearest(0, 0, 0);
    nearest[axis] = along;
    if ((r.o - nearest).length2() < radius * radius) return false;
    float best = Mathf::Infinity;
    // The side: the infinite cylinder, kept between the caps.
    btVector3 o2 = r.o, d2 = r.d;
    o2[axis] = 0;
    d2[axis] = 0;
    // Only the part of the direction across the axis counts, so `a` is not 1 in general and stays
    // in the quadratic. Near zero the ray runs along the axis and can only meet the caps.
    const float a = d2.length2();
    if (a > 1e-12f) {
        const float b = o2.dot(d2), c = o2.length2() - radius * radius;
        const float disc = b * b - a * c;
        if (disc >= 0.f) {
            // For a y axis, radius 0.5, origin (3, 0, 0) and direction (-1, 0, 0): a = 1, b = -3,
            // c = 8.75, disc = 0.25, so tc = 2.5.
            const float tc = (-b - std::sqrt(disc)) / a;
            const float y = r.o[axis] + tc * r.d[axis];
            // An entry beyond the segment ends lies on the endless cylinder but not on the
            // capsule; the cap spheres decide there.
            if (tc >= 0.f && y >= -half && y <= half) best = tc;
        }
    }
    // Whole spheres are tested, including the halves buried in the cylinder. A ray reaching a
    // buried half has already entered the capsule elsewhere, so the smaller t wins.
    for (const btVector3& p : {p0, p1}) {
        float ts;
        if (RaySphere(r.o, r.d, p, radius, maxT, ts) && ts < best) best = ts;
    }
    // Also covers a plain miss, where best is still infinite. The side hit was not limited to maxT
    // before this point.
    if (best > maxT) return false;
    t = best;
    const btVector3 hit = r.o + r.d * t;
    btVector3 onAxis(0, 0, 0);
    // The vector from the nearest point on the segment to the hit is the outward normal for the
    // side and the caps alike.
    onAxis[axis] = Mathf::Clamp(hit[axis], -half, half);
    n = (hit - onAxis).normalized();
    return true;
}

// Adds the triangle index to Bullet's closest-hit callback. Bullet reports a hit only when it
// beats the closest one so far, so the last index stored belongs to the final result.
struct MeshRayCallback : btCollisionWorld::ClosestRayResultCallback {
    int triangle = -1;
    MeshRayCallback(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
        // One-sided, as the platform's mesh colliders are.
        m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

// Casts at a single collider: boxes, spheres and capsules are solved in their own frame, other
// shapes go to Bullet in world space. `out` is written only on a hit, so callers may reuse one
// RaycastHit between calls.
bool CastOne(const ColliderEntry& e, const btCollisionObject& obj, const btTransform& world, const btVector3& from,
             const btVector3& dir, float maxT, RaycastHit& out) {
    const btCollisionShape* shape = e.shape.get();
    if (!shape) return false;
    // btTransform::inverse() transposes the basis and so relies on a pose without scale. Lengths
    // are then equal in both frames, and the local t is also the world distance.
    const btTransform inv = world.inverse();
    RayLocal r{inv * from, inv.getBasis() * dir};
    float t = 0.f;
    btVector3 n;
    int triangle = -1;
    switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        // Bullet stores box extents reduced by the collision margin; adding it back gives the full
        // size.
        if (!RayBox(r, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), maxT, t, n)) return false;
        break;
    case SPHERE_SHAPE_PROXYTYPE: {
        const float radius = static_cast<const btSphereShape*>(shape)->getRadius();
        if (!RaySphere(r.o, r.d, btVector3(0, 0, 0), radius, maxT, t)) return false;
        n = (r.o + r.d * t) / radius;
        break;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto* cap = static_cast<const btCapsuleShape*>(shape);
        if (!RayCapsule(r, cap->getUpAxis(), cap->getHalfHeight(), cap->getRadius(), maxT, t, n)) return false;
        break;
    }
    default: {
        const btVector3 to = from + dir * maxT;
        MeshRayCallback cb(from, to);
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to), const_cast<btCollisionObject*>(&obj),
                                        shape, world, cb);
        if (!cb.hasHit()) return false;
        out.point = ToGlm(cb.m_hitPointWorld);
        out.normal = ToGlm(cb.m_hitNormalWorld.normalized());
        // Bullet returns a fraction of the segment from `from` to `to`: 0.25 with maxT 40 is a
        // distance of 10.
        out.distance = cb.m_closestHitFraction * maxT;
        out.collider = e.collider;
        out.triangleIndex = cb.triangle;
        return true;
    }
    }
    (void)triangle;
    out.distance = t;
    out.point = ToGlm(from + dir * t);
    // Normals turn with the pose but do not move with it, so only the basis is applied.
    out.normal = ToGlm(world.getBasis() * n);
    out.collider = e.collider;
    out.triangleIndex = -1;
    return true;
}

// The id breaks ties, so the order of equally distant hits does not depend on the order in which
// colliders were visited. Both hits need a collider.
bool HitBefore(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
}

bool IdBefore(const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); }

} // namespace

// Decides per collider, for ray, sweep and overlap queries alike.
bool PhysicsWorld::QueryFilter::Accepts(const Collider* c) const {
    if (c == excludeCollider) return false;
    // Layer 3 with mask 8 passes: (8 >> 3) & 1 is 1. The & 31 keeps the shift within the mask's 32
    // bits.
    if (!((layerMask >> (c->gameObject()->layer & 31)) & 1)) return false;
    // solidOnly wins over hitTriggers, which is how the character controller passes through
    // triggers whatever the other setting says.
    if (c->isTrigger() && (solidOnly || !hitTriggers)) return false;
    if (excludeBody && c->entry_ && c->entry_->body && c->entry_->body->rb == excludeBody) return false;
    return true;
}

// A coarse test: a body passes as soon as one of its parts does. The callbacks must therefore call
// Accepts again on the collider that was actually hit.
bool PhysicsWorld::QueryFilter::AcceptsObject(const btCollisionObject* o) const {
    if (o->getUserIndex() == kTagCollider) return Accepts(static_cast<const ColliderEntry*>(o->getUserPointer())->collider);
    if (o->getUserIndex() != kTagBody) return false;
    for (const ColliderEntry* e : static_cast<const BodyEntry*>(o->getUserPointer())->parts)
        if (Accepts(e->collider)) return true;
    return false;
}

PhysicsWorld::QueryFilter PhysicsWorld::MakeFilter(int layerMask, QueryTriggerInteraction q) const {
    QueryFilter f;
    f.layerMask = layerMask;
    f.hitTriggers = q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    return f;
}

// Visits every collider whose object's bounds the ray enters before `maxT` (which fn may lower).
template <class Fn> void PhysicsWorld::ForEachRayCandidate(const btVector3& from, const btVector3& dir, float& maxT, Fn&& fn) {
    tree_.Update();
    tree_.Ray(from, dir, maxT, [&](const btCollisionObject* o) {
        if (o->getUserIndex() == kTagCollider) {
            fn(*static_cast<const ColliderEntry*>(o->getUserPointer()), *o, o->getWorldTransform());
        } else if (o->getUserIndex() == kTagBody) {
            const auto* b = static_cast<const BodyEntry*>(o->getUserPointer());
            // The tree knows whole objects only, so every part of a body is offered, even those
            // the ray misses. A part's world pose is the body's pose times its own pose within the
            // body.
            for (const ColliderEntry* e : b->parts) fn(*e, *o, o->getWorldTransform() * e->localInBody);
        }
    });
}

bool PhysicsWorld::RaycastClosest(const Vector3& origin, const Vector3& direction, float maxDistance,
                                  const QueryFilter& f, RaycastHit& hit) {
    const float len = Magnitude(direction);
    // Written as !(x > 0) so that a NaN distance is rejected too. The direction may have any
    // length, as it is normalised below and distances stay in world units.
    if (len < 1e-12f || !(maxDistance > 0.f)) return false;
    const float maxT = std::min(maxDistance, kMaxQueryDistance);
    const btVector3 from = ToBt(origin), dir = ToBt(direction / len);
    bool found = false;
    RaycastHit h;
    float reach = maxT;
    ForEachRayCandidate(from, dir, reach, [&](const ColliderEntry& e, const btCollisionObject& o, const btTransform& w) {
        if (!f.Accepts(e.collider)) return;
        // The cast uses the full maxT rather than `reach`, so it can return a hit farther than the
        // best one; HitBefore drops it.
        if (CastOne(e, o, w, from, dir, maxT, h) && (!found || HitBefore(h, hit))) {
            hit = h;
            found = true;
            reach = h.distance; // equal distances still visit, for the id tie-break
        }
    });
    return found;
}

void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, const QueryFilter& f,
                              std::vector<RaycastHit>& out) {
    out.clear();
    const float len = Magnitude(direction);
    if (len < 1e-12f || !(maxDistance > 0.f)) return;
    const float maxT = std::min(maxDistance, kMaxQueryDistance);
    const btVector3 from = ToBt(origin), dir = ToBt(direction / len);
    RaycastHit h;
    // Never lowered here, unlike in RaycastClosest, so the tree visits every candidate up to maxT.
    // Each collider adds one hit at most.
    float reach = maxT;
    ForEachRayCandidate(from, dir, reach, [&](const ColliderEntry& e, const btCollisionObject& o, const btTransform& w) {
        if (f.Accepts(e.collider) && CastOne(e, o, w, from, dir, maxT, h)) out.push_back(h);
    });
    std::sort(out.begin(), out.end(), HitBefore);
}

// ---------------------------------------------------------------- shape casts

namespace {
// Serves both sweep modes. With `all` set, the caller must provide `hits`, and the closest
// fraction stays untouched so that Bullet keeps reporting; otherwise each accepted hit shortens
// the search.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld& world;
    const PhysicsWorld::QueryFilter& filter;
    btVector3 dir;
    bool all;
    bool skipLeaving; // ignore contacts the motion moves away from (the controller's slide)
    std::vector<RaycastHit>* hits = nullptr;
    RaycastHit best;
    bool found = false;
    float maxDistance;

    SweepCallback(const PhysicsWorld& w, const PhysicsWorld::QueryFilter& f, const btVector3& d, float maxD, bool a,
                  bool leaving)
        : world(w), filter(f), dir(d), all(a), skipLeaving(leaving), maxDistance(maxD) {}

    // Replaces Bullet's group and mask test, so the query filter alone decides what is swept
    // against.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Bullet puts the child index of a compound shape in this same field, and Resolve uses it
        // to find the part.
        const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderEntry* e = world.Resolve(r.m_hitCollisionObject, index);
        // Returning the unchanged fraction ignores the hit without shortening the search.
        if (!e || !filter.Accepts(e->collider)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.length2() > 0) n.normalize();
        // Sliding along a floor, direction (1, 0, 0) and normal (0, 1, 0) give 0, which is above
        // -0.0001, so the floor does not stop the motion. Hits at fraction 0 that oppose the
        // motion stay in this mode, so a capsule already touching a wall is held by it.
        if (skipLeaving && n.dot(dir) > -1e-4f) return m_closestHitFraction;
        if (!skipLeaving && r.m_hitFraction <= 0.f) return m_closestHitFraction; // overlapping at the start
        RaycastHit h;
        // Despite its name, Bullet fills this field with a world-space point for sweeps.
        h.point = ToGlm(r.m_hitPointLocal);
        h.normal = ToGlm(n);
        h.distance = r.m_hitFraction * maxDistance;
        h.collider = e->collider;
        // On a compound the index names a child, not a triangle, so it is passed on for mesh
        // colliders only.
        h.triangleIndex = e->collider->type() == ColliderType::Mesh ? index : -1;
        if (all) {
            hits->push_back(h);
            return m_closestHitFraction;
        }
        if (!found || HitBefore(h, best)) {
            best = h;
            found = true;
        }
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};
} // namespace

// Leaves `hit` untouched when it returns false. Hits the shape already overlaps at the start are
// dropped unless skipLeaving is set.
bool PhysicsWorld::ConvexCastClosest(const btConvexShape& shape, const btTransform& from, const Vector3& direction,
                                     float maxDistance, const QueryFilter& f, RaycastHit& hit, bool skipLeaving) {
    const float len = Magnitude(direction);
    if (len < 1e-12f || !(maxDistance > 0.f)) return false;
    const float maxD = std::min(maxDistance, kMaxQueryDistance);
    const btVector3 dir = ToBt(direction / len);
    btTransform to = from;
    // Only the origin moves, so the shape keeps its rotation for the whole sweep. Hit fractions
    // refer to maxD, the capped length, and must be scaled by that same value.
    to.setOrigin(from.getOrigin() + dir * maxD);
    // The sweep picks its candidates by their broadphase boxes, so these are refreshed first.
    FreshAabbs();
    SweepCallback cb(*this, f, dir, maxD, false, skipLeaving);
    dynamics_->convexSweepTest(&shape, from, to, cb);
    if (!cb.found) return false;
    hit = cb.best;
    return true;
}

void PhysicsWorld::ConvexCastAll(const btConvexShape& shape, const btTransform& from, const Vector3& direction,
                                 float maxDistance, const QueryFilter& f, std::vector<RaycastHit>& out) {
    out.clear();
    const float len = Magnitude(direction);
    if (len < 1e-12f || !(maxDistance > 0.f)) return;
    const float maxD = std::min(maxDistance, kMaxQueryDistance);
    const btVector3 dir = ToBt(direction / len);
    btTransform to = from;
    to.setOrigin(from.getOrigin() + dir * maxD);
    FreshAabbs();
    SweepCallback cb(*this, f, dir, maxD, true, false);
    cb.hits = &out;
    dynamics_->convexSweepTest(&shape, from, to, cb);
    // One hit per collider (a mesh reports each triangle): keep the nearest.
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        // Puts each collider's hits side by side, nearest first, because unique() removes only
        // neighbours and keeps the first. Mesh hits at 3 and 2 and a box hit at 2.5 end up, after
        // the last sort, as mesh 2, box 2.5.
        return a.collider != b.collider ? IdBefore(a.collider, b.collider) : a.distance < b.distance;
    });
    out.erase(std::unique(out.begin(), out.end(),
                          [](const RaycastHit& a, const RaycastHit& b) { return a.collider == b.collider; }),
              out.end());
    std::sort(out.begin(), out.end(), HitBefore);
}

// ---------------------------------------------------------------- overlaps

namespace {
// Collects from a contact test either the distinct colliders (`out`) or each penetrating point
// (`pens`), whichever the caller has set.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld& world;
    const PhysicsWorld::QueryFilter& filter;
    const btCollisionObject* self;
    bool stopAtFirst;
    std::vector<Collider*>* out = nullptr;
    std::vector<PhysicsWorld::Penetration>* pens = nullptr;
    bool found = false;

    OverlapCallback(const PhysicsWorld& w, const PhysicsWorld::QueryFilter& f, const btCollisionObject* s, bool first)
        : world(w), filter(f), self(s), stopAtFirst(first) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Refuses further objects once something was found. The object being tested at that moment
        // may still report more, so `out` can hold more than one collider.
        if (found && stopAtFirst) return false;
        return filter.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports points where the shapes are close but still apart; a distance of
        // exactly 0 counts as touching.
        if (cp.getDistance() > 0.f) return 0;
        // The query object can be on either side of a reported contact, so the other collider, its
        // index and the normal's sign all depend on this.
        const bool selfFirst = w0->getCollisionObject() == self;
        const btCollisionObjectWrapper* other = selfFirst ? w1 : w0;
        const int index = selfFirst ? index1 : index0;
        const ColliderEntry* e = world.Resolve(other->getCollisionObject(), index);
        if (!e || !filter.Accepts(e->collider)) return 0;
        found = true;
        // A collider may report several points but is listed once.
        if (out && std::find(out->begin(), out->end(), e->collider) == out->end()) out->push_back(e->collider);
        if (pens) {
            // Normal on B points from B to A: out of the other shape when the query is A.
            const btVector3 n = selfFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
            // Bullet's distance is negative inside: -0.02 becomes a depth of 0.02. Moving the
            // query shape along the normal by that depth resolves this point.
            pens->push_back({e->collider, ToGlm(n), -cp.getDistance()});
        }
        return 0;
    }
};
} // namespace

// Borrows queryObject_, which Penetrations uses too, so shape and pose are set anew on each call.
// The const_cast is there because Bullet's setter takes a non-const pointer.
void PhysicsWorld::Overlap(const btConvexShape& shape, const btTransform& pose, const QueryFilter& f, bool stopAtFirst,
                           std::vector<Collider*>& out) {
    out.clear();
    queryObject_.setCollisionShape(const_cast<btConvexShape*>(&shape));
    queryObject_.setWorldTransform(pose);
    FreshAabbs();
    OverlapCallback cb(*this, f, &queryObject_, stopAtFirst);
    cb.out = &out;
    dynamics_->contactTest(&queryObject_, cb);
    // Sorting by id makes the result independent of the order in which Bullet tests the objects.
    std::sort(out.begin(), out.end(), IdBefore);
}

// Gives one entry per contact point, unsorted, so a collider can appear several times.
// MoveController takes the deepest entry, moves out and asks again, since that push can change the
// other contacts.
void PhysicsWorld::Penetrations(const btConvexShape& shape, const btTransform& pose, const QueryFilter& f,
                                std::vector<Penetration>& out) {
    out.clear();
    queryObject_.setCollisionShape(const_cast<btConvexShape*>(&shape));
    queryObject_.setWorldTransform(pose);
    FreshAabbs();
    OverlapCallback cb(*this, f, &queryObject_, false);
    cb.pens = &out;
    dynamics_->contactTest(&queryObject_, cb);
}

} // namespace engine
