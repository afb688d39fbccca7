/*
 * Mirrors live Rigidbody and Collider components into a Bullet world, steps it, and writes the
 * simulated poses back to the Transforms. Solid colliders below a body become child shapes of that
 * body, while static colliders, triggers and controllers get a collision object of their own.
 * Change stamps, layers and component versions cached in the entries tell SyncTransforms which
 * objects were altered since they were last in step with Bullet. A step syncs first, then applies
 * queued moves, forces and wheels, simulates, writes poses back and handles contacts. Bullet holds
 * raw pointers to shapes and objects, so these leave the world before they are replaced or freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <algorithm>
#include <cmath>

namespace engine {

using namespace physics_detail;

namespace {

// Bullet keeps this much of a margin inside boxes; small boxes get a smaller one.
constexpr float kBoxMargin = 0.04f;
// Bodies below these speeds for two seconds fall asleep.
constexpr float kSleepLinear = 0.2f;
// Radians per second, about 11 degrees per second. Bullet wants both the linear and the angular
// speed below their thresholds before its sleep timer runs.
constexpr float kSleepAngular = 0.2f;
// How far ahead the watch loop fetches the objects it compares.
constexpr std::size_t kWatchAhead = 8;

// Pairs are only made where something can come of them: the layer matrix allows it, the two do not
// belong to one body, and either a trigger meets a body or controller, or a simulated body is involved.
struct PairFilter : btOverlapFilterCallback {
    // The broadphase calls this while an object is being added, so the user indices read here must
    // be set before the add.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Both directions must agree. A body carries the layers of its solid colliders joined
        // together, so this is a coarse test: one part on an allowed layer lets the whole body
        // through.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        const int b0 = o0->getUserIndex2();
        // Index 2 holds the id of the owning body and 0 means none. Without the zero test two
        // static objects would count as members of one body.
        if (b0 != 0 && b0 == o1->getUserIndex2()) return false;
        // The traits of both sides are merged, so one moving side is enough for a trigger. Two
        // solid objects need a simulated one: a kinematic body against a static wall makes no
        // pair.
        const int t = o0->getUserIndex3() | o1->getUserIndex3();
        if (t & kTraitTrigger) return (t & kTraitMoving) != 0;
        return (t & kTraitDynamic) != 0;
    }
};

// Compares per axis with an absolute tolerance. Callers pass absolute scales, matching what
// BuildShape stores in the entry.
bool SameScale(const Vector3& a, const Vector3& b) { return glm::all(glm::lessThan(glm::abs(a - b), Vector3(1e-5f))); }

// The outer abs on w treats q and -q as the same rotation. The limits come to 0.00001 units of
// offset and roughly 0.16 degrees of turn, since w is the cosine of half the angle.
bool NearlyIdentity(const btTransform& t) {
    return t.getOrigin().length2() < 1e-10f && std::abs(std::abs(t.getRotation().w()) - 1.f) < 1e-6f;
}

bool SameTransform(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
           std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1.f) < 1e-6f;
}

// Friction and bounciness multiply in Bullet; square roots make the product their geometric mean.
void ApplyMaterial(btCollisionObject& o, const PhysicMaterial& m) {
    // A negative friction would turn the square root into NaN and spread through the solver, hence
    // the floor at zero.
    o.setFriction(std::sqrt(std::max(0.f, m.dynamicFriction)));
    // Bounciness is held to 0..1 so that the product of two surfaces cannot exceed 1 and add
    // energy at a bounce.
    o.setRestitution(std::sqrt(Mathf::Clamp01(m.bounciness)));
}

// Masking keeps the shift within 0..31, so an out-of-range layer wraps: 33 gives the bit of layer
// 1.
int LayerBit(int layer) { return 1 << (layer & 31); }

} // namespace

// ---------------------------------------------------------------- lifetime

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        // Sleeping bodies are passed over, so a world full of resting bodies costs just this flag
        // test for each of them.
        if (body->isStaticOrKinematicObject() || !body->isActive()) continue;
        body->applyDamping(timeStep);
        body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
    }
}

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics_ =
        std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    filter_ = std::make_unique<PairFilter>();
    // The filter has to be in place before the first object is added, because pairs are tested
    // against it as objects arrive.
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    // Static objects move only when we move them; we update their bounds then.
    dynamics_->setForceUpdateAllAabbs(false);
    // Gives the Bullet world its starting gravity. Bodies get theirs separately through
    // ApplyGravity, which honours useGravity_.
    dynamics_->setGravity(ToBt(gravity_));
    // By default a layer collides with all 32 layers.
    layerMasks_.fill(0xFFFFFFFFu);
    hookId_ = world_.AddHook(FramePhase::FixedStep, 0, [this] { Step(static_cast<float>(world_.time().fixedDeltaTime)); });
}

PhysicsWorld::~PhysicsWorld() {
    // The hook captures this, so it goes first; otherwise a fixed step could call into a
    // half-destroyed world.
    world_.RemoveHook(hookId_);
    // Components normally leave before the world; any that did not lose their Bullet side here.
    for (auto& b : bodies_) {
        RemoveBodyFromWorld(b.get());
        b->rb->entry_ = nullptr;
    }
    for (auto& e : colliders_) {
        RemoveObjectFromWorld(e.get());
        e->collider->entry_ = nullptr;
    }
}

// ---------------------------------------------------------------- settings

void PhysicsWorld::SetGravity(const Vector3& g) {
    // Bullet's world gravity does not reach bodies flagged with BT_DISABLE_WORLD_GRAVITY, so the
    // new value is handed to each of them here.
    gravity_ = g;
    dynamics_->setGravity(ToBt(g));
    for (auto& b : bodies_) ApplyGravity(b.get());
}

void PhysicsWorld::ApplyGravity(BodyEntry* b) {
    const bool on = b->rb->useGravity_ && !b->kinematic;
    // With this flag set, Bullet leaves the body's own gravity alone when the world's changes or
    // the body is added again, so switching useGravity_ off lasts.
    b->body->setFlags(b->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b->body->setGravity(on ? ToBt(gravity_) : btVector3(0, 0, 0));
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Debug::LogError("IgnoreLayerCollision: layers {0} and {1} must be 0..31", a, b);
        return;
    }
    // The matrix is kept symmetric: ignoring 3 and 5 clears bit 5 in row 3 and bit 3 in row 5. One
    // row is therefore enough to tell whether the call changed something.
    const std::uint32_t before = layerMasks_[a];
    if (ignore) {
        layerMasks_[a] &= ~(1u << b);
        layerMasks_[b] &= ~(1u << a);
    } else {
        layerMasks_[a] |= 1u << b;
        layerMasks_[b] |= 1u << a;
    }
    // Bullet copied group and mask when the objects were added. They are filed again at the next
    // SyncTransforms, so a run of these calls costs one refresh.
    if (layerMasks_[a] != before) filtersDirty_ = true;
}

// ---------------------------------------------------------------- lookups

Rigidbody* PhysicsWorld::AttachedBody(const ColliderEntry* e) { return e && e->body ? e->body->rb : nullptr; }

// Climbs from the collider's own object to the root and returns the nearest body that is live
// here. A Rigidbody without an entry is passed over and the search goes on to its ancestors.
BodyEntry* PhysicsWorld::FindBodyFor(const Collider* c) const {
    for (Transform* t = c->transform(); t; t = t->parent())
        if (Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>())
            if (rb->entry_) return rb->entry_;
    return nullptr;
}

btRigidBody* PhysicsWorld::bullet(const Rigidbody* rb) const { return rb->entry_ ? rb->entry_->body.get() : nullptr; }

// Bullet places a body by its centre of mass, the engine by the object's origin. With the object
// at (0, 1, 0), turned 90 degrees about z, and com (0, 0.5, 0), the frame's origin is (-0.5, 1,
// 0). Scale plays no part, so com is in unscaled units along the body's axes.
btTransform PhysicsWorld::BodyFrame(const BodyEntry* b) const {
    const Transform* t = b->rb->transform();
    return ToBt(t->position(), t->rotation()) * btTransform(btQuaternion::getIdentity(), ToBt(b->com));
}

// Removal swaps entries around in colliders_, so the result is sorted by instance id to give an
// order that does not depend on past removals.
std::vector<Collider*> PhysicsWorld::AllColliders() const {
    std::vector<Collider*> out;
    out.reserve(colliders_.size());
    for (const auto& e : colliders_) out.push_back(e->collider);
    std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return out;
}

// ---------------------------------------------------------------- shapes

void PhysicsWorld::BuildShape(ColliderEntry* e, bool forDynamicBody) {
    // Replaces the entry's shape and frees the old one, so an object using the old shape must be
    // out of the world, and must be given the new shape afterwards. Sizes come in already scaled;
    // tiny or zero sizes are raised to 0.0001 to avoid degenerate shapes.
    Collider* c = e->collider;
    const ColliderShape s = c->ScaledShape(false);
    // Kept so that the sync can tell a change of scale, which needs a new shape, from a plain
    // move, which does not.
    e->scale = glm::abs(c->transform()->lossyScale());
    e->meshShape.reset();
    e->meshArrays.reset();
    switch (c->type()) {
    case ColliderType::Box: {
        const btVector3 half = ToBt(glm::max(s.size * 0.5f, Vector3(1e-4f)));
        auto box = std::make_unique<btBoxShape>(half);
        // The margin must stay smaller than the box. With half extents (1, 1, 0.05) it becomes
        // 0.025 instead of 0.04.
        box->setMargin(std::min(kBoxMargin, 0.5f * std::min({half.x(), half.y(), half.z()})));
        e->shape = std::move(box);
        break;
    }
    case ColliderType::Sphere:
        e->shape = std::make_unique<btSphereShape>(std::max(s.radius, 1e-4f));
        break;
    case ColliderType::Capsule:
    case ColliderType::CharacterController: {
        const float r = std::max(s.radius, 1e-4f);
        // Bullet's capsule height leaves out the round caps. Height 2 with radius 0.5 gives 1;
        // height 0.8 with the same radius gives 0, which is a sphere.
        const float h = std::max(0.f, s.height - 2.f * r);
        if (s.direction == 0) e->shape = std::make_unique<btCapsuleShapeX>(r, h);
        else if (s.direction == 2) e->shape = std::make_unique<btCapsuleShapeZ>(r, h);
        else e->shape = std::make_unique<btCapsuleShape>(r, h);
        break;
    }
    case ColliderType::Mesh: {
        const auto* mesh = static_cast<const MeshCollider*>(c);
        if (mesh->triangleCount() == 0) {
            // A mesh without triangles still gets a shape, so code that reads e->shape needs no
            // null test for it.
            e->shape = std::make_unique<btEmptyShape>();
            break;
        }
        e->meshVertices.clear();
        e->meshVertices.reserve(mesh->vertices().size() * 3);
        for (const Vector3& v : mesh->vertices()) {
            // Scale is baked into the vertices, so a rescaled mesh has to be built again.
            const Vector3 w = v * c->transform()->lossyScale();
            e->meshVertices.insert(e->meshVertices.end(), {w.x, w.y, w.z});
        }
        // Bullet does not simulate moving triangle meshes, so a simulated body gets the convex
        // hull and loses hollows. Static and kinematic colliders keep their triangles.
        if (forDynamicBody) {
            auto hull = std::make_unique<btConvexHullShape>(e->meshVertices.data(),
                                                            static_cast<int>(mesh->vertices().size()),
                                                            static_cast<int>(3 * sizeof(btScalar)));
            hull->optimizeConvexHull();
            e->shape = std::move(hull);
            break;
        }
        // The triangle array keeps pointers into meshIndices and meshVertices instead of copying
        // them. Both live in the entry and must not be resized while this shape exists.
        e->meshIndices = mesh->indices();
        e->meshArrays = std::make_unique<btTriangleIndexVertexArray>(
            mesh->triangleCount(), e->meshIndices.data(), static_cast<int>(3 * sizeof(int)),
            static_cast<int>(mesh->vertices().size()), e->meshVertices.data(), static_cast<int>(3 * sizeof(btScalar)));
        e->shape = std::make_unique<btBvhTriangleMeshShape>(e->meshArrays.get(), true);
        break;
    }
    case ColliderType::Wheel:
        e->shape.reset();
        break;
    }
}

// World pose of the shape's own frame (its centre and axes).
btTransform PhysicsWorld::ShapeWorldFrame(const Collider* c) {
    // Must use the same ScaledShape(false) call as BuildShape, so that the shape and its frame
    // describe the same geometry.
    const ColliderShape s = c->ScaledShape(false);
    return ToBt(s.center, s.rotation);
}

void PhysicsWorld::PlaceOwnObject(ColliderEntry* e) {
    if (!e->object) return;
    // A trigger on a body follows the body's Bullet pose rather than its own Transform, so it
    // stays in place relative to the body even before poses are written back.
    const btTransform wt = e->body ? e->body->body->getWorldTransform() * e->localInBody : ShapeWorldFrame(e->collider);
    e->object->setWorldTransform(wt);
    e->object->setInterpolationWorldTransform(wt);
    // Outside the world there is no broadphase proxy to update. Inside it, the bounds and the
    // query tree must both learn of the move, because Bullet does not refresh static objects by
    // itself here.
    if (e->inWorld) {
        dynamics_->updateSingleAabb(e->object.get());
        tree_.MarkMoved(&e->treeSlot);
    }
}

void PhysicsWorld::PlaceFollowers(BodyEntry* b) {
    // Solid parts move with the body's shape, but triggers are separate objects. Code that changes
    // a body's pose has to end up here or they stay behind.
    for (ColliderEntry* t : b->triggers) PlaceOwnObject(t);
}

int PhysicsWorld::ObjectTraits(const ColliderEntry* e) const {
    int t = 0;
    if (e->trigger) t |= kTraitTrigger;
    // A controller counts as moving although it has no body entry, which lets it set off static
    // triggers.
    if (e->body || e->collider->type() == ColliderType::CharacterController) t |= kTraitMoving;
    return t;
}

void PhysicsWorld::MakeOwnObject(ColliderEntry* e) {
    // Needs the shape built and e->body set, plus localInBody when there is a body, because the
    // pose and flags are derived from them. The object is not in the world until AddObjectToWorld.
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(e->shape.get());
    obj->setUserPointer(e);
    obj->setUserIndex(kTagCollider);
    // Sharing the body's id makes the pair filter drop pairs between a trigger and its own body.
    obj->setUserIndex2(e->body ? e->body->id : 0);
    int flags = 0;
    const bool controller = e->collider->type() == ColliderType::CharacterController;
    if (e->body || controller) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // Followers and controllers stay active, so Bullet keeps refreshing their bounds in
        // updateAabbs. Static objects are marked asleep below and are skipped there.
        obj->setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        obj->setActivationState(ISLAND_SLEEPING);
    }
    if (e->trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    obj->setCollisionFlags(flags);
    ApplyMaterial(*obj, e->collider->material());
    e->object = std::move(obj);
    PlaceOwnObject(e);
}

void PhysicsWorld::AddObjectToWorld(ColliderEntry* e) {
    if (!e->object || e->inWorld) return;
    watchesStale_ = true; // the layer it is filed under may be one the watches have not seen
    e->layer = e->collider->gameObject()->layer;
    // Set before the add, since the add itself can run the pair filter on these traits.
    e->object->setUserIndex3(ObjectTraits(e));
    RefreshListened(e);
    dynamics_->addCollisionObject(e->object.get(), LayerBit(e->layer), static_cast<int>(layerMasks_[e->layer & 31]));
    e->inWorld = true;
    dynamics_->updateSingleAabb(e->object.get());
    tree_.Insert(e->object.get(), &e->treeSlot);
}

void PhysicsWorld::RemoveObjectFromWorld(ColliderEntry* e) {
    if (!e->object || !e->inWorld) return;
    // Wakes neighbours while the object still has its proxy and bounds; after the removal a body
    // sleeping on it would hang in the air.
    WakeAround(e->object.get());
    dynamics_->removeCollisionObject(e->object.get());
    tree_.Remove(&e->treeSlot);
    e->inWorld = false;
}

// Bodies asleep on something that moves or goes away must notice.
void PhysicsWorld::WakeAround(const btCollisionObject* obj) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            // Also bodies about to fall asleep (still "active"): their sleep timer restarts.
            if (o->getUserIndex() == kTagBody) o->activate(true);
            return true;
        }
    } waker;
    // Uses the bounds at the object's present pose, padded by 0.05 so that bodies merely resting
    // against it are caught too.
    btVector3 mn, mx;
    obj->getCollisionShape()->getAabb(obj->getWorldTransform(), mn, mx);
    const btVector3 pad(0.05f, 0.05f, 0.05f);
    broadphase_->aabbTest(mn - pad, mx + pad, waker);
    // The bounds stored in the broadphase can differ from those at the present pose, so the area
    // they cover is woken as well.
    if (obj->getBroadphaseHandle()) {
        const btBroadphaseProxy* p = obj->getBroadphaseHandle();
        broadphase_->aabbTest(p->m_aabbMin - pad, p->m_aabbMax + pad, waker);
    }
}

// ---------------------------------------------------------------- colliders

void PhysicsWorld::AddStatic(ColliderEntry* e) {
    watchesStale_ = true;
    // Despite its name the list holds the entries that own a collision object: static colliders,
    // controllers and also triggers on bodies. Loops over it therefore test e->body where that
    // matters. The index makes removal constant-time.
    e->staticIndex = statics_.size();
    statics_.push_back(e);
}

void PhysicsWorld::RemoveStatic(ColliderEntry* e) {
    watchesStale_ = true;
    const std::size_t i = e->staticIndex;
    // Fills the gap with the last entry and corrects that entry's index. If e is itself the last,
    // this assigns it to itself and the pop removes it.
    statics_[i] = statics_.back();
    statics_[i]->staticIndex = i;
    statics_.pop_back();
    e->staticIndex = 0;
}

// Calling it again for a live collider does nothing. The entry is registered first and then takes
// one of four routes: wheel, controller, member of a body, or static.
void PhysicsWorld::AddCollider(Collider* c) {
    if (c->entry_) return;
    auto owned = std::make_unique<ColliderEntry>();
    ColliderEntry* e = owned.get();
    e->collider = c;
    e->go = c->gameObject();
    e->id = c->GetInstanceID();
    e->trigger = c->isTrigger();
    e->layer = c->gameObject()->layer;
    e->stamp = c->transform()->changeStamp();
    c->entry_ = e;
    e->index = colliders_.size();
    colliders_.push_back(std::move(owned));

    // Wheels have no shape or collision object; StepWheels casts a ray for them. The entry just
    // links the wheel to its body.
    if (c->type() == ColliderType::Wheel) {
        if (BodyEntry* b = FindBodyFor(c)) {
            e->body = b;
            b->wheels.push_back(static_cast<WheelCollider*>(c));
            ++wheels_;
        } else {
            orphanWheels_.emplace_back(static_cast<WheelCollider*>(c)); // its body may go live next
        }
        return;
    }
    if (c->type() == ColliderType::CharacterController) {
        // Controllers stay solid whatever isTrigger says, and here they get their own object even
        // with a body above them.
        e->trigger = false;
        BuildShape(e, false);
        MakeOwnObject(e);
        AddObjectToWorld(e);
        AddStatic(e);
        return;
    }
    if (BodyEntry* b = FindBodyFor(c)) {
        AttachToBody(e, b, true);
        return;
    }
    BuildShape(e, false);
    MakeOwnObject(e);
    AddObjectToWorld(e);
    AddStatic(e);
}

void PhysicsWorld::AttachToBody(ColliderEntry* e, BodyEntry* b, bool rebuild) {
    watchesStale_ = true;
    // Set before MakeOwnObject, which reads it for the pose, the flags and the id. A solid part
    // gets no object of its own and becomes real for Bullet at the next RebuildBody; pass rebuild
    // as false when the caller does that itself.
    e->body = b;
    if (e->collider->type() == ColliderType::Wheel) {
        b->wheels.push_back(static_cast<WheelCollider*>(e->collider));
        ++wheels_;
        return;
    }
    if (e->trigger) {
        BuildShape(e, false);
        e->localInBody = BodyFrame(b).inverse() * ShapeWorldFrame(e->collider);
        MakeOwnObject(e);
        AddObjectToWorld(e);
        b->triggers.push_back(e);
        AddStatic(e);
        return;
    }
    // Parts are kept in id order, so the order of compound children, and the part whose material
    // the body takes, do not depend on which collider went live first.
    auto pos = std::lower_bound(b->parts.begin(), b->parts.end(), e->id,
                                [](const ColliderEntry* x, int id) { return x->id < id; });
    b->parts.insert(pos, e);
    b->shapeDirty = true;
    if (rebuild) RebuildBody(b);
}

// Leaves the body (or its own static object) behind; the entry is then nowhere in the Bullet world.
void PhysicsWorld::Detach(ColliderEntry* e, bool rebuild) {
    // Solid parts and wheels have no object. For the others the world must let go of the object
    // before it is freed.
    if (e->object) {
        RemoveObjectFromWorld(e);
        e->object.reset();
        RemoveStatic(e);
    }
    if (BodyEntry* b = e->body) {
        watchesStale_ = true;
        e->body = nullptr;
        if (e->collider->type() == ColliderType::Wheel) {
            // erase returns how many it removed, so wheels_ stays right even if the wheel was not
            // in the list.
            wheels_ -= static_cast<int>(std::erase(b->wheels, static_cast<WheelCollider*>(e->collider)));
        } else if (std::find(b->parts.begin(), b->parts.end(), e) != b->parts.end()) {
            std::erase(b->parts, e);
            e->childIndex = -1;
            // The body's shape may still refer to this part until it is rebuilt. With rebuild
            // false, the caller has to rebuild the body or drop it.
            b->shapeDirty = true;
            if (rebuild) RebuildBody(b);
        } else {
            std::erase(b->triggers, e);
        }
    }
}

// Puts a live entry where it now belongs: on its nearest body, or static.
void PhysicsWorld::Place(ColliderEntry* e) {
    if (e->collider->type() == ColliderType::CharacterController) return;
    if (BodyEntry* b = FindBodyFor(e->collider)) {
        AttachToBody(e, b, true);
        return;
    }
    // A wheel without a body stays registered but idle, and AddBody can pick it up later.
    if (e->collider->type() == ColliderType::Wheel) return;
    BuildShape(e, false);
    MakeOwnObject(e);
    AddObjectToWorld(e);
    AddStatic(e);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    ColliderEntry* e = c->entry_;
    if (!e) return;
    Detach(e, true);
    c->entry_ = nullptr;
    // Swap with the last and drop it; the entry lives until its pairs have ended.
    std::swap(colliders_[e->index], colliders_.back());
    // Keeps the moved entry's index true. When the entry being removed is already the last, the
    // swap changes nothing.
    colliders_[e->index]->index = e->index;
    std::unique_ptr<ColliderEntry> owned = std::move(colliders_.back());
    colliders_.pop_back();
    EndPairsOf(c);
}

void PhysicsWorld::ColliderShapeChanged(Collider* c) {
    ColliderEntry* e = c->entry_;
    // Wheels have no shape to rebuild; StepWheels reads their radius and travel afresh.
    if (!e || c->type() == ColliderType::Wheel) return;
    if (e->body && !e->trigger) {
        // The shape is shared through the body, and its centre of mass and inertia depend on it,
        // so the whole body is rebuilt.
        e->body->shapeDirty = true;
        RebuildBody(e->body);
        return;
    }
    const bool was = e->inWorld;
    // Leaves the world before BuildShape frees the shape it points to. Adding it again also drops
    // pairs and contacts made with the old shape.
    RemoveObjectFromWorld(e);
    BuildShape(e, false);
    e->object->setCollisionShape(e->shape.get());
    ApplyMaterial(*e->object, c->material());
    PlaceOwnObject(e);
    if (was) AddObjectToWorld(e);
}

void PhysicsWorld::ColliderFlagsChanged(Collider* c) {
    ColliderEntry* e = c->entry_;
    if (!e || c->type() == ColliderType::Wheel || c->type() == ColliderType::CharacterController) return;
    // Solid colliders and triggers are stored in different ways, so the collider is taken out of
    // its old place before the flag is updated and then placed anew.
    Detach(e, true);
    e->trigger = c->isTrigger();
    Place(e);
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::AddBody(Rigidbody* rb) {
    if (rb->entry_) return;
    auto owned = std::make_unique<BodyEntry>();
    BodyEntry* b = owned.get();
    b->rb = rb;
    b->go = rb->gameObject();
    b->id = rb->GetInstanceID();
    b->kinematic = rb->isKinematic_;
    b->stamp = rb->transform()->changeStamp();
    // Stands in whenever the body has no solid colliders, since a Bullet body needs some shape.
    b->empty = std::make_unique<btEmptyShape>();
    // No motion state is given because WriteBack copies poses itself. The inertia is a placeholder
    // that RebuildBody replaces.
    btRigidBody::btRigidBodyConstructionInfo info(rb->mass_, nullptr, b->empty.get(), btVector3(1, 1, 1));
    b->body = std::make_unique<btRigidBody>(info);
    b->body->setUserPointer(b);
    b->body->setUserIndex(kTagBody);
    b->body->setUserIndex2(b->id);
    b->body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    // Bullet's damping is off because ApplyPending applies drag with its own formula; leaving both
    // on would slow bodies twice.
    b->body->setDamping(0, 0);
    // Must come before the search below: FindBodyFor recognises a body by its entry.
    rb->entry_ = b;
    watchesStale_ = true;
    b->index = bodies_.size();
    bodies_.push_back(std::move(owned));

    // Colliders already live below it now belong to it (one search, when the body goes live).
    for (Collider* c : rb->GetComponentsInChildren<Collider>(false)) {
        ColliderEntry* e = c->entry_;
        // Skips colliders that are not live, already belong here, or sit under a nearer body. The
        // rest are taken from their previous body or from the static list.
        if (!e || e->body == b || FindBodyFor(c) != b) continue;
        Detach(e, true);
        // Not rebuilt per collider; the single RebuildBody below covers them all and also corrects
        // the trigger offsets, which were taken before the mass frame was known.
        AttachToBody(e, b, false);
    }
    RebuildBody(b);
    if (!b->kinematic) {
        // Velocities stored while the body was not live take effect now. RemoveBody saves them, so
        // switching a body off and on keeps its motion.
        b->body->setLinearVelocity(ToBt(rb->velocity_));
        b->body->setAngularVelocity(ToBt(rb->angularVelocity_));
    }
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
    BodyEntry* b = rb->entry_;
    if (!b) return;
    rb->velocity_ = ToGlm(b->body->getLinearVelocity());
    rb->angularVelocity_ = ToGlm(b->body->getAngularVelocity());
    RemoveBodyFromWorld(b);
    // Cleared before the members are placed, so that FindBodyFor passes this body over and may
    // find one further up.
    rb->entry_ = nullptr;
    // A copy, because Detach erases from the very lists being walked.
    std::vector<ColliderEntry*> members = b->parts;
    members.insert(members.end(), b->triggers.begin(), b->triggers.end());
    for (WheelCollider* w : b->wheels) members.push_back(w->entry_);
    // When the whole object goes down, its colliders follow at once: do not rebuild them as static.
    const bool goingDown = !rb->gameObject()->activeInHierarchy() || rb->gameObject()->IsDestroyRequested();
    for (ColliderEntry* e : members) {
        Detach(e, false);
        if (!goingDown) Place(e);
    }
    // The queue holds raw pointers and the entry is freed below.
    std::erase(movesQueued_, b);
    watchesStale_ = true;
    std::swap(bodies_[b->index], bodies_.back());
    bodies_[b->index]->index = b->index;
    bodies_.pop_back(); // frees it
}

void PhysicsWorld::AddBodyToWorld(BodyEntry* b) {
    if (b->inWorld) return;
    watchesStale_ = true;
    // A body is one Bullet object, so its group joins the layers of its parts: parts on 3 and 5
    // give 8 | 32 = 40, and the mask is the union of those two rows. Without solid parts the
    // body's own layer is used.
    b->layers = 0;
    for (const ColliderEntry* e : b->parts) b->layers |= LayerBit(e->collider->gameObject()->layer);
    if (b->layers == 0) b->layers = LayerBit(b->rb->gameObject()->layer);
    int mask = 0;
    for (int l = 0; l < 32; ++l)
        if (b->layers & (1 << l)) mask |= static_cast<int>(layerMasks_[l]);
    int traits = kTraitMoving | (b->kinematic ? 0 : kTraitDynamic);
    b->body->setUserIndex3(traits);
    RefreshListened(b);
    dynamics_->addRigidBody(b->body.get(), b->layers, mask);
    tree_.Insert(b->body.get(), &b->treeSlot);
    b->inWorld = true;
    // Comes after the add, which gives a body not yet flagged by ApplyGravity the world's gravity
    // regardless of useGravity_.
    ApplyGravity(b);
}

void PhysicsWorld::RemoveBodyFromWorld(BodyEntry* b) {
    if (!b->inWorld) return;
    WakeAround(b->body.get());
    dynamics_->removeRigidBody(b->body.get());
    tree_.Remove(&b->treeSlot);
    b->inWorld = false;
}

// Rebuilds the body's shape, mass frame and flags from its colliders and its transform.
void PhysicsWorld::RebuildBody(BodyEntry* b) {
    watchesStale_ = true;
    Rigidbody* rb = b->rb;
    const bool was = b->inWorld;
    // Shapes are about to be freed and mass and flags changed, which must not happen while Bullet
    // holds the body.
    RemoveBodyFromWorld(b);
    b->kinematic = rb->isKinematic_;

    // Simulated bodies get hulls for their meshes and kinematic ones keep triangles, so switching
    // between the two has to pass through here.
    for (ColliderEntry* e : b->parts) BuildShape(e, !b->kinematic);

    // Centre of mass: set by the game, or the volume-weighted centre of the solid colliders.
    const Transform* t = rb->transform();
    const btTransform bodyOrigin = ToBt(t->position(), t->rotation());
    if (rb->customCenterOfMass_) {
        b->com = rb->centerOfMass_;
    } else {
        btVector3 sum(0, 0, 0);
        float total = 0.f;
        for (ColliderEntry* e : b->parts) {
            btVector3 mn, mx;
            // The weight is the volume of the shape's bounding box, not of the shape itself. A
            // 1x1x1 box at x = 0 and a 1x1x3 box at x = 4 put the centre at (0 * 1 + 4 * 3) / 4 =
            // 3. The floor of 0.000001 keeps the total above zero for flat or empty shapes.
            e->shape->getAabb(btTransform::getIdentity(), mn, mx);
            const btVector3 d = mx - mn;
            const float v = std::max(1e-6f, d.x() * d.y() * d.z());
            sum += v * (bodyOrigin.inverse() * ShapeWorldFrame(e->collider).getOrigin());
            total += v;
        }
        b->com = total > 0 ? ToGlm(sum / total) : Vector3(0);
    }
    // Bullet takes the body's origin as its centre of mass, so shapes are stored relative to this
    // frame and not to the object's origin.
    const btTransform massFrame = bodyOrigin * btTransform(btQuaternion::getIdentity(), ToBt(b->com));
    const btTransform toMass = massFrame.inverse();

    btCollisionShape* shape = b->empty.get();
    b->compound.reset();
    for (ColliderEntry* e : b->parts) e->localInBody = toMass * ShapeWorldFrame(e->collider);
    // A lone shape already centred on the mass frame is used directly, which saves the cost of a
    // compound.
    if (b->parts.size() == 1 && NearlyIdentity(b->parts[0]->localInBody)) {
        shape = b->parts[0]->shape.get();
        b->parts[0]->childIndex = 0;
    } else if (!b->parts.empty()) {
        // The flag turns on the compound's internal bounds tree, used from nine children up; with
        // fewer a plain walk does.
        b->compound = std::make_unique<btCompoundShape>(b->parts.size() > 8);
        for (std::size_t i = 0; i < b->parts.size(); ++i) {
            b->compound->addChildShape(b->parts[i]->localInBody, b->parts[i]->shape.get());
            b->parts[i]->childIndex = static_cast<int>(i);
        }
        shape = b->compound.get();
    }
    // The shapes were just built from the present transforms and layers, so these are recorded as
    // seen and the next sync does not rebuild again.
    for (ColliderEntry* e : b->parts) {
        e->stamp = e->collider->transform()->changeStamp();
        e->layer = e->collider->gameObject()->layer;
    }

    btRigidBody& body = *b->body;
    body.setCollisionShape(shape);
    btVector3 inertia(0, 0, 0);
    const float mass = b->kinematic ? 0.f : rb->mass_;
    if (!b->kinematic) {
        // A body without colliders turns like a solid sphere of radius 0.5: 0.4 * m * 0.25, so 10
        // kg gives 1. With zero inertia Bullet would not let it turn. BodyPropertiesChanged uses
        // the same value, written as 0.1 * m.
        if (b->parts.empty()) inertia = btVector3(1, 1, 1) * (0.4f * mass * 0.25f);
        else shape->calculateLocalInertia(mass, inertia);
    }
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
    // Must follow setMassProps, which marks a body of zero mass as static. If that flag stayed,
    // Bullet would leave a kinematic body out of its non-static list, the one Step walks to write
    // poses back.
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (b->kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setActivationState(DISABLE_DEACTIVATION);
    } else {
        // Forced because the plain setter does not leave DISABLE_DEACTIVATION, the state a body
        // has after being kinematic.
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
    if (b->parts.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    else flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.setCollisionFlags(flags);
    // A body has one material in Bullet, so that of the solid collider with the lowest id speaks
    // for all its parts.
    if (!b->parts.empty()) ApplyMaterial(body, b->parts[0]->collider->material());
    ApplyConstraints(b);
    body.setWorldTransform(massFrame);
    // Both poses are set alike. A difference would be read as motion during the step for a
    // kinematic body and give it a velocity.
    body.setInterpolationWorldTransform(massFrame);
    b->stamp = t->changeStamp();
    b->shapeDirty = false;
    // The centre of mass may have shifted, so trigger offsets are measured again from the new
    // frame before they are placed.
    for (ColliderEntry* e : b->triggers) e->localInBody = toMass * ShapeWorldFrame(e->collider);
    PlaceFollowers(b);
    if (was || !b->inWorld) AddBodyToWorld(b);
}

void PhysicsWorld::ApplyConstraints(BodyEntry* b) {
    const RigidbodyConstraints c = b->rb->constraints_;
    // A frozen axis gets factor 0: FreezePositionY alone gives a linear factor of (1, 0, 1).
    auto free = [c](RigidbodyConstraints f) { return HasFlag(c, f) ? 0.f : 1.f; };
    b->body->setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                       free(RigidbodyConstraints::FreezePositionY),
                                       free(RigidbodyConstraints::FreezePositionZ)));
    b->body->setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                        free(RigidbodyConstraints::FreezeRotationY),
                                        free(RigidbodyConstraints::FreezeRotationZ)));
}

void PhysicsWorld::BodyPropertiesChanged(Rigidbody* rb) {
    BodyEntry* b = rb->entry_;
    if (!b) return;
    if (rb->isKinematic_ != b->kinematic) {
        b->body->setLinearVelocity(btVector3(0, 0, 0));
        b->body->setAngularVelocity(btVector3(0, 0, 0));
        // Forces and velocity changes queued under the old mode are dropped, so they do not fire
        // when the body switches back later.
        b->force = b->torque = b->deltaV = b->deltaW = Vector3(0);
        b->hasPending = false;
        RebuildBody(b);
        return;
    }
    if (!b->kinematic) {
        btVector3 inertia(0, 0, 0);
        // A new mass needs a new inertia, or the body would turn as if it still had the old
        // weight. No shape changes, so no rebuild is needed.
        if (b->parts.empty()) inertia = btVector3(1, 1, 1) * (0.1f * rb->mass_);
        else b->body->getCollisionShape()->calculateLocalInertia(rb->mass_, inertia);
        b->body->setMassProps(rb->mass_, inertia);
        b->body->updateInertiaTensor();
    }
    ApplyConstraints(b);
    ApplyGravity(b);
    b->body->activate(true);
}

void PhysicsWorld::BodyCenterOfMassChanged(Rigidbody* rb) {
    if (BodyEntry* b = rb->entry_) {
        // The velocities are saved before the sync and put back after the rebuild, so moving the
        // centre of mass leaves them as they were.
        const Vector3 v = ToGlm(b->body->getLinearVelocity());
        const Vector3 w = ToGlm(b->body->getAngularVelocity());
        SyncBody(b);
        RebuildBody(b);
        b->body->setLinearVelocity(ToBt(v));
        b->body->setAngularVelocity(ToBt(w));
    }
}

Vector3 PhysicsWorld::BodyCenterOfMass(const Rigidbody* rb) const { return rb->entry_ ? rb->entry_->com : rb->centerOfMass_; }

void PhysicsWorld::TeleportBody(Rigidbody* rb, const Vector3* position, const Quaternion* rotation) {
    BodyEntry* b = rb->entry_;
    if (!b) return;
    // Picks up earlier edits such as a new scale, layer or child offset. MarkSynced below stamps
    // the whole body as seen, so without this they would be missed.
    SyncBody(b);
    Transform* t = rb->transform();
    // A null position or rotation keeps the Transform's present value.
    const Vector3 p = position ? *position : t->position();
    const Quaternion q = rotation ? *rotation : t->rotation();
    t->SetPositionAndRotation(p, q);
    const btTransform wt = ToBt(p, q) * btTransform(btQuaternion::getIdentity(), ToBt(b->com));
    b->body->setWorldTransform(wt);
    b->body->setInterpolationWorldTransform(wt);
    b->body->activate(true);
    if (b->inWorld) dynamics_->updateSingleAabb(b->body.get());
    tree_.MarkMoved(&b->treeSlot);
    MarkSynced(b);
    PlaceFollowers(b);
}

void PhysicsWorld::AddPending(Rigidbody* rb, const Vector3& force, const Vector3& torque, const Vector3& dv,
                              const Vector3& dw) {
    BodyEntry* b = rb->entry_;
    // Kinematic bodies ignore forces, so nothing is queued for them.
    if (!b || b->kinematic) return;
    // Calls add up until the next step, where ApplyPending uses the sums and clears them.
    b->force += force;
    b->torque += torque;
    b->deltaV += dv;
    b->deltaW += dw;
    b->hasPending = true;
    // Step looks for pending input among awake bodies, so a sleeping one must be woken or its
    // forces would wait.
    b->body->activate(true);
}

void PhysicsWorld::MoveBody(Rigidbody* rb, const Vector3* position, const Quaternion* rotation) {
    BodyEntry* b = rb->entry_;
    if (!b) return;
    // A body is queued once per step. Further calls overwrite the target, and position and
    // rotation can be set by separate calls.
    if (!b->moveQueued) {
        b->moveQueued = true;
        movesQueued_.push_back(b);
    }
    if (position) {
        b->movePos = true;
        b->movePosition = *position;
    }
    if (rotation) {
        b->moveRot = true;
        b->moveRotation = *rotation;
    }
    b->body->activate(true);
}

// ---------------------------------------------------------------- sync

void PhysicsWorld::MarkSynced(BodyEntry* b) {
    // Records the present stamps as known, so writes made by the physics itself are not mistaken
    // for outside edits.
    b->stamp = b->go->transform()->changeStamp();
    for (ColliderEntry* e : b->parts) e->stamp = e->go->transform()->changeStamp();
    for (ColliderEntry* e : b->triggers) e->stamp = e->go->transform()->changeStamp();
}

// Every entry against its objects, then a fresh set of watches.
void PhysicsWorld::SyncAll() {
    // Index loops: a sync may move a collider between bodies and the static list.
    for (std::size_t i = 0; i < bodies_.size(); ++i) SyncBody(bodies_[i].get());
    for (std::size_t i = 0; i < statics_.size();) {
        ColliderEntry* e = statics_[i];
        if (!e->body && SyncStatic(e, false) && i < statics_.size() && statics_[i] != e)
            continue; // it left the list: another took its place
        ++i;
    }
    Rewatch();
}

void PhysicsWorld::SyncTransforms() {
    // Refreshed first, so that the objects are already filed under the new layer matrix when the
    // comparison starts.
    if (filtersDirty_) RefreshFilters();
    // Only the watches are compared while the lists and what the entries cached stay as the watches saw
    // them; transforms only when some transform was written since every entry was last in sync.
    if (watchesStale_) {
        SyncAll();
    } else {
        // When no transform was written since the last sync, the stamp comparison is skipped;
        // layers and component versions are still checked.
        const bool stamps = Transform::lastChangeStamp() != transformsSeen_;
        for (std::size_t i = 0; i < watches_.size();) {
            // The objects lie all over memory: ask for them a few watches ahead (the layer's line and the
            // next, where the component version sits).
            if (i + kWatchAhead < watches_.size()) {
                const char* ahead = reinterpret_cast<const char*>(&watches_[i + kWatchAhead].go->layer);
                __builtin_prefetch(ahead);
                __builtin_prefetch(ahead + 64);
            }
            const Watch& w = watches_[i];
            if (w.go->layer == w.layer && w.go->componentsVersion() == w.components &&
                (!stamps || w.go->transform()->changeStamp() == w.stamp)) {
                ++i;
                continue;
            }
            const bool components = w.go->componentsVersion() != w.components;
            if (w.body) {
                auto* b = static_cast<BodyEntry*>(w.owner);
                SyncBody(b, components);
                // The sync changed the lists, so watch indices no longer match them and the loop
                // cannot go on.
                if (watchesStale_) break;
                WatchBody(b);
                // A body's watches lie next to each other and were just renewed together, so the
                // loop jumps past the whole group.
                i = b->watchFirst + b->watchCount;
            } else {
                SyncStatic(static_cast<ColliderEntry*>(w.owner), components);
                if (watchesStale_) break;
                watches_[i] = Snapshot(w.go, w.owner, false);
                ++i;
            }
        }
        // A sync that moved a collider between lists or rebuilt a body: finish by comparing everything.
        if (watchesStale_) SyncAll();
    }
    transformsSeen_ = Transform::lastChangeStamp();
}

// A static collider or controller; true if it was synced (it may have left the static list).
bool PhysicsWorld::SyncStatic(ColliderEntry* e, bool componentsChanged) {
    // The common case, inline: nothing about it changed.
    if (componentsChanged || e->go->componentsVersion() != e->receivers.version) RefreshListened(e);
    // Layer and stamp are the two things that move or refile a static object; with both unchanged
    // nothing more is done.
    if (e->go->layer == e->layer && e->go->transform()->changeStamp() == e->stamp) return false;
    SyncCollider(e);
    return true;
}

Watch PhysicsWorld::Snapshot(GameObject* go, void* owner, bool body) {
    return {go, owner, go->transform()->changeStamp(), go->componentsVersion(), go->layer, body};
}

// The body's object, then those of its parts and triggers that are other objects.
template <class Fn> static void ForEachBodyObject(BodyEntry* b, Fn&& fn) {
    // Rewatch and WatchBody both use this walk, so the order and number of visits match between
    // them. An object holding two parts is visited twice, which costs an extra watch but does no
    // harm.
    fn(b->go);
    for (ColliderEntry* e : b->parts)
        if (e->go != b->go) fn(e->go);
    for (ColliderEntry* e : b->triggers)
        if (e->go != b->go) fn(e->go);
}

void PhysicsWorld::WatchBody(BodyEntry* b) {
    // Overwrites the group in place, so it is valid only while parts and triggers are as Rewatch
    // saw them. AttachToBody and Detach mark the watches stale for that reason.
    std::size_t i = b->watchFirst;
    ForEachBodyObject(b, [&](GameObject* go) { watches_[i++] = Snapshot(go, b, true); });
}

void PhysicsWorld::Rewatch() {
    watches_.clear();
    for (const auto& owned : bodies_) {
        BodyEntry* b = owned.get();
        b->watchFirst = watches_.size();
        ForEachBodyObject(b, [&](GameObject* go) { watches_.push_back(Snapshot(go, b, true)); });
        b->watchCount = watches_.size() - b->watchFirst;
    }
    // Triggers on bodies are in this list too, but their body's watches already cover them.
    for (ColliderEntry* e : statics_)
        if (!e->body) watches_.push_back(Snapshot(e->go, e, false));
    watchesStale_ = false;
}

// Decides how much work a change needs: nothing, a new pose, or a full rebuild when a part's
// offset, scale, layer or owner changed.
void PhysicsWorld::SyncBody(BodyEntry* b, bool componentsChanged) {
    Transform* t = b->go->transform();
    bool layersChanged = false;
    bool partMoved = false;
    bool listeners = componentsChanged || b->go->componentsVersion() != b->receivers.version;
    for (ColliderEntry* e : b->parts) {
        layersChanged |= e->go->layer != e->layer;
        partMoved |= e->go->transform()->changeStamp() != e->stamp;
        listeners |= e->go->componentsVersion() != e->receivers.version;
    }
    if (listeners) RefreshListened(b);
    for (ColliderEntry* e : b->triggers) {
        // A trigger on another object also listens through the body's object.
        if (listeners || e->go->componentsVersion() != e->receivers.version) RefreshListened(e);
        if (e->go->layer != e->layer) {
            RemoveObjectFromWorld(e);
            AddObjectToWorld(e);
        }
        partMoved |= e->go->transform()->changeStamp() != e->stamp;
    }
    const bool moved = t->changeStamp() != b->stamp;
    if (!moved && !partMoved && !layersChanged) return;

    if (partMoved) {
        // A collider below the body moved on its own, was rescaled, or was moved under another body.
        const btTransform toMass = BodyFrame(b).inverse();
        // Colliders that now belong elsewhere are gathered first, because moving them changes the
        // lists the checks walk.
        leaving_.clear();
        auto check = [&](ColliderEntry* e) {
            if (e->go->transform()->changeStamp() == e->stamp) return;
            if (FindBodyFor(e->collider) != b) {
                leaving_.push_back(e);
                return;
            }
            // A new stamp alone does not mean a rebuild. If the collider moved together with its
            // body, its offset from the mass frame is the same and the shape can stay.
            const bool scaled = !SameScale(glm::abs(e->go->transform()->lossyScale()), e->scale);
            // On the body's own object only a new scale changes where the collider sits in the body.
            if (scaled || (e->go != b->go && !SameTransform(toMass * ShapeWorldFrame(e->collider), e->localInBody)))
                b->shapeDirty = true;
        };
        for (ColliderEntry* e : b->parts) check(e);
        for (ColliderEntry* e : b->triggers) check(e);
        for (ColliderEntry* e : leaving_) {
            Detach(e, false);
            Place(e);
            b->shapeDirty = true;
        }
    }
    if (b->shapeDirty || layersChanged) {
        // An edit to a collider should not stop the body, so its velocities are carried over the
        // rebuild.
        const btVector3 v = b->body->getLinearVelocity(), w = b->body->getAngularVelocity();
        RebuildBody(b);
        b->body->setLinearVelocity(v);
        b->body->setAngularVelocity(w);
        b->body->activate(true);
    } else if (moved) {
        const btTransform wt = BodyFrame(b);
        b->body->setWorldTransform(wt);
        b->body->setInterpolationWorldTransform(wt);
        b->body->activate(true);
        if (b->inWorld) dynamics_->updateSingleAabb(b->body.get());
        tree_.MarkMoved(&b->treeSlot);
        PlaceFollowers(b);
    }
    MarkSynced(b);
}

void PhysicsWorld::SyncCollider(ColliderEntry* e) {
    Collider* c = e->collider;
    // Bullet fixed the group and mask when the object was added, so a new layer needs a removal
    // and a fresh add.
    if (c->gameObject()->layer != e->layer) {
        RemoveObjectFromWorld(e);
        AddObjectToWorld(e);
    }
    Transform* t = c->transform();
    if (t->changeStamp() == e->stamp) return;
    // Recorded before the branches below, some of which return early, so the same change is not
    // handled twice.
    e->stamp = t->changeStamp();
    if (c->type() == ColliderType::CharacterController) {
        // Moving a controller skips the waking done below for static colliders.
        if (!SameScale(glm::abs(t->lossyScale()), e->scale)) ColliderShapeChanged(c);
        else PlaceOwnObject(e);
        return;
    }
    if (FindBodyFor(c)) {
        // Moved under a body.
        Detach(e, false);
        Place(e);
        return;
    }
    if (!SameScale(glm::abs(t->lossyScale()), e->scale)) {
        ColliderShapeChanged(c);
    } else {
        // Wakes bodies at the old place before the move; the call at the end wakes those at the
        // new one.
        WakeAround(e->object.get());
        PlaceOwnObject(e);
    }
    WakeAround(e->object.get());
}

void PhysicsWorld::RefreshFilters() {
    filtersDirty_ = false;
    for (auto& b : bodies_) {
        // Removing and adding again makes Bullet drop the old pairs and test new ones against the
        // current masks.
        if (!b->inWorld) continue;
        RemoveBodyFromWorld(b.get());
        AddBodyToWorld(b.get());
    }
    for (ColliderEntry* e : statics_) {
        if (!e->inWorld) continue;
        RemoveObjectFromWorld(e);
        AddObjectToWorld(e);
    }
}

// ---------------------------------------------------------------- step

void PhysicsWorld::FreshAabbs() {
    // Bullet computes bounds before it moves the bodies, so after a step they lag behind. They are
    // refreshed on demand, and further calls cost nothing until the next step.
    if (!aabbsStale_) return;
    aabbsStale_ = false;
    dynamics_->updateAabbs();
}

void PhysicsWorld::Step(float dt) {
    if (dt <= 0.f) return;
    for (const Ref<WheelCollider>& w : orphanWheels_)
        if (WheelCollider* wheel = w.get(); wheel && wheel->entry_ && !wheel->entry_->body)
            Debug::LogWarning("WheelCollider on '{0}' needs a Rigidbody on its object or a parent; it does nothing",
                              wheel->gameObject()->name);
    orphanWheels_.clear();
    SyncTransforms();
    // Advanced before ApplyPending, which stamps bodies with it; PreStepVelocity compares against
    // that stamp.
    ++tick_;
    // Only awake bodies have anything to apply or write back: sleeping ones are skipped without being
    // looked at (Bullet's own list of them is one Bullet walks every step anyway).
    for (BodyEntry* b : movesQueued_)
        ApplyMove(b);
    btAlignedObjectArray<btRigidBody*>& live = dynamics_->getNonStaticRigidBodies();
    auto awake = [&live](int i) {
        return live[i]->isActive() && live[i]->getUserIndex() == kTagBody
                   ? static_cast<BodyEntry*>(live[i]->getUserPointer())
                   : nullptr;
    };
    for (int i = 0; i < live.size(); ++i)
        if (BodyEntry* b = awake(i)) ApplyPending(b, dt);
    // Runs after ApplyPending, so tyre slip is measured with this step's drag and velocity changes
    // included. It visits sleeping bodies as well, since motor torque may have to wake them.
    if (wheels_ > 0)
        for (std::size_t i = 0; i < bodies_.size(); ++i)
            if (!bodies_[i]->wheels.empty()) StepWheels(bodies_[i].get(), dt);
    // With zero substeps Bullet advances once by exactly dt, without its own clock or
    // interpolation. The engine's fixed step already sets the pace.
    dynamics_->stepSimulation(dt, 0, dt);
    aabbsStale_ = true;
    // Write-backs are synced as they are made: if nothing else was written since the sync, all still is.
    const bool synced = Transform::lastChangeStamp() == transformsSeen_;
    for (int i = 0; i < live.size(); ++i)
        if (BodyEntry* b = awake(i)) WriteBack(b);
    for (BodyEntry* b : movesQueued_) {
        b->moveQueued = false;
        if (b->moved) WriteBack(b); // put to sleep after its move: not among the awake, yet it moved
    }
    movesQueued_.clear();
    // Moves the mark past the physics' own writes. If something else wrote a transform since the
    // sync, the old mark stays and the next sync compares stamps.
    if (synced) transformsSeen_ = Transform::lastChangeStamp();
    CollectContacts();
    DispatchContacts();
}

void PhysicsWorld::ApplyMove(BodyEntry* b) {
    if (!b->movePos && !b->moveRot) return;
    btRigidBody& body = *b->body;
    // Takes the centre-of-mass offset back out to get the object's own pose, which supplies
    // whichever of position and rotation was not given. The offset is added again below: with com
    // (0, 0.5, 0) and no rotation, a move to (2, 0, 0) puts the Bullet frame at (2, 0.5, 0).
    const btTransform cur =
        body.getWorldTransform() * btTransform(btQuaternion::getIdentity(), ToBt(-b->com));
    const btVector3 p = b->movePos ? ToBt(b->movePosition) : cur.getOrigin();
    const btQuaternion q = b->moveRot ? ToBt(glm::normalize(b->moveRotation)) : cur.getRotation();
    const btTransform wt = btTransform(q, p) * btTransform(btQuaternion::getIdentity(), ToBt(b->com));
    body.setWorldTransform(wt);
    // A kinematic body keeps its previous pose as the start of the sweep: Bullet derives its velocity.
    if (!b->kinematic) body.setInterpolationWorldTransform(wt);
    b->movePos = b->moveRot = false;
    // Tells WriteBack to copy the pose even for a kinematic body or one that has since fallen
    // asleep.
    b->moved = true;
}

// Pre-step velocity is recorded for awake bodies; a body asleep at the start of a step was still (Bullet
// zeroes the velocities of sleeping bodies, and every velocity write wakes the body).
Vector3 PhysicsWorld::PreStepVelocity(const BodyEntry* b) const {
    return b->preStepTick == tick_ ? b->preStepVelocity : Vector3(0);
}

void PhysicsWorld::ApplyPending(BodyEntry* b, float dt) {
    btRigidBody& body = *b->body;
    // Taken before queued changes and drag, so it is the velocity the body brought into the step.
    b->preStepVelocity = ToGlm(body.getLinearVelocity());
    b->preStepTick = tick_;
    if (b->kinematic) return;
    btVector3 v = body.getLinearVelocity();
    btVector3 w = body.getAngularVelocity();
    const Rigidbody* rb = b->rb;
    if (b->hasPending) {
        // Velocity changes are written directly, so frozen axes are masked here. Bullet applies
        // the same factors itself to forces and torques.
        v += ToBt(b->deltaV) * body.getLinearFactor();
        w += ToBt(b->deltaW) * body.getAngularFactor();
        body.applyCentralForce(ToBt(b->force));
        body.applyTorque(ToBt(b->torque));
        b->force = b->torque = b->deltaV = b->deltaW = Vector3(0);
        b->hasPending = false;
    }
    // Dividing keeps the factor between 0 and 1 however large the drag: drag 1 at dt 0.02 keeps
    // about 98 percent, and drag 100 keeps a third instead of reversing the motion.
    if (rb->drag_ > 0.f) v *= 1.f / (1.f + rb->drag_ * dt);
    if (rb->angularDrag_ > 0.f) w *= 1.f / (1.f + rb->angularDrag_ * dt);
    body.setLinearVelocity(v);
    body.setAngularVelocity(w);
}

void PhysicsWorld::WriteBack(BodyEntry* b) {
    btRigidBody& body = *b->body;
    if (b->kinematic) {
        // A kinematic body follows its Transform, so there is nothing to copy back unless MoveBody
        // moved it.
        if (!b->moved) return;
        b->moved = false;
    } else {
        const bool moved = b->moved;
        b->moved = false;
        if (!body.isActive() && !moved) return;
        const float maxW = b->rb->maxAngularVelocity_;
        const btVector3 w = body.getAngularVelocity();
        // Scales the whole vector, so the axis of the spin is kept: a limit of 7 halves a spin of
        // 14.
        if (w.length2() > maxW * maxW) body.setAngularVelocity(w * (maxW / w.length()));
    }
    const btTransform& w = body.getWorldTransform();
    // Undoes the offset added by BodyFrame: the rotated centre of mass is subtracted to get the
    // object's origin.
    const btVector3 origin = w.getOrigin() - w.getBasis() * ToBt(b->com);
    b->go->transform()->SetPositionAndRotation(ToGlm(origin), ToGlm(w.getRotation()));
    tree_.MarkMoved(&b->treeSlot);
    MarkSynced(b);
    // The watches are renewed along with the stamps, so the next sync does not take this write for
    // an outside edit. Stale watches are rebuilt as a whole anyway.
    if (!watchesStale_) WatchBody(b);
    PlaceFollowers(b);
}

} // namespace engine
