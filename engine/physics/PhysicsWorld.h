#pragma once
// The physics world of one running World: the Bullet objects behind the physics components, the fixed
// step, contact tracking and queries. Internal to engine/physics; game code uses the components and Physics.
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/QueryTree.h"
#include "engine/physics/RaycastHit.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class CharacterController;
class Collider;
class Behaviour;
class Rigidbody;
class WheelCollider;

namespace physics_detail {

struct BodyEntry;

// What a Bullet object stands for (btCollisionObject user index).
enum ObjectTag : int { kTagCollider = 1, kTagBody = 2 };

// Traits of a Bullet object for the pair filter (btCollisionObject user index 3).
enum Trait : int {
    kTraitTrigger = 1 << 0,    // reports overlaps, no response
    kTraitDynamic = 1 << 1,    // a simulated (non-kinematic) body
    kTraitMoving = 1 << 2,     // a body (dynamic or kinematic) or a character controller
    kTraitListened = 1 << 3,   // some component may want its contact messages (not used by the filter)
};

// Cached receivers of contact messages for one object (its Behaviours), valid while the object's
// component list is unchanged.
struct ReceiverCache {
    std::uint64_t version = ~0ull;
    std::vector<Ref<Behaviour>> list;
};

// One live collider.
struct ColliderEntry {
    Collider* collider = nullptr;
    GameObject* go = nullptr;            // the collider's object (fixed for the collider's life)
    std::size_t index = 0;               // in the world's collider list
    std::size_t staticIndex = 0;         // in the list of entries with an object of their own, while it has one
    int id = 0;                          // instance id: the order key of pairs and overlaps
    BodyEntry* body = nullptr;           // null: static (or a controller)
    std::unique_ptr<btCollisionObject> object; // own Bullet object: static, trigger of a body, controller
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionShape> meshShape; // the unscaled mesh behind a scaled mesh shape
    std::unique_ptr<btTriangleIndexVertexArray> meshArrays;
    std::vector<btScalar> meshVertices;  // scaled copies Bullet reads from
    std::vector<int> meshIndices;
    btTransform localInBody = btTransform::getIdentity(); // shape frame in the body's mass frame
    int childIndex = -1;                 // index in the body's compound (solid parts)
    std::uint64_t stamp = 0;             // transform stamp last synced
    Vector3 scale{1, 1, 1};              // lossy scale the shape was built with
    int layer = 0;                       // layer the filter was built with
    bool trigger = false;                // trigger flag the object was built with
    bool inWorld = false;
    int treeSlot = -1;
    ReceiverCache receivers;
};

// One live Rigidbody.
struct BodyEntry {
    Rigidbody* rb = nullptr;
    GameObject* go = nullptr;
    std::size_t index = 0; // in the world's body list
    int id = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<ColliderEntry*> parts;    // solid colliders, in compound order
    std::vector<ColliderEntry*> triggers; // trigger colliders, each with its own object following the body
    std::vector<WheelCollider*> wheels;
    Vector3 com{0, 0, 0};                 // centre of mass in the body's local frame
    std::uint64_t stamp = 0;
    int layers = 0;                       // union of its parts' layer bits the filter was built with
    bool kinematic = false;
    bool shapeDirty = true;
    bool inWorld = false;
    // Added since the last step.
    Vector3 force{0, 0, 0}, torque{0, 0, 0}, deltaV{0, 0, 0}, deltaW{0, 0, 0};
    bool hasPending = false;
    bool movePos = false, moveRot = false;
    Vector3 movePosition{0, 0, 0};
    Quaternion moveRotation{1, 0, 0, 0};
    bool moved = false;                   // a kinematic move landed this step: write the transform back
    bool moveQueued = false;              // listed for the next step's moves
    Vector3 preStepVelocity{0, 0, 0};     // valid for the step numbered preStepTick
    std::uint64_t preStepTick = 0;
    int treeSlot = -1;
    ReceiverCache receivers;
    std::size_t watchFirst = 0, watchCount = 0; // its watches: its own object, its parts', its triggers'
};

// What a step last saw of one object the physics world follows (a body's, a part's, a static collider's):
// comparing these with the object is all a step does for objects nobody touched.
struct Watch {
    GameObject* go = nullptr;
    void* owner = nullptr; // BodyEntry (body) or ColliderEntry
    std::uint64_t stamp = 0, components = 0;
    int layer = 0;
    bool body = false;
};

struct ContactRec {
    btVector3 pointOnA, pointOnB, normalOnB;
    float distance, impulse;
};

// A touching pair of colliders, ordered: a has the lower id. The entries stay valid while the pair is
// listed: a collider's pairs end when it leaves the world.
struct PairState {
    std::uint64_t key = 0;
    ColliderEntry* a = nullptr;
    ColliderEntry* b = nullptr;
    int manifold = 0; // index of its manifold in the step that found it
    bool trigger = false;
};

// A message to send. Handlers may switch colliders off, so it holds them by Ref.
struct PairEvent {
    int kind = 0;
    std::uint64_t key = 0;
    bool trigger = false;
    Ref<Collider> a, b;
    int firstContact = 0, contactCount = 0;
};

// Bullet's dynamics world, except that a step leaves sleeping bodies out of the unconstrained motion
// (damping and the predicted pose) instead of working them through it: they have no velocity, and their
// predicted pose is the pose they rest at, which they already hold.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void predictUnconstraintMotion(btScalar timeStep) override;
};

} // namespace physics_detail

class PhysicsWorld : public WorldSystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    // The world of the running World, made on first use.
    static PhysicsWorld& Get() { return World::Current().Get<PhysicsWorld>(); }
    static PhysicsWorld* Find() {
        World* w = World::TryCurrent();
        return w ? w->Find<PhysicsWorld>() : nullptr;
    }

    // --- registration (component hooks) ---
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void ColliderShapeChanged(Collider* c);
    void ColliderFlagsChanged(Collider* c);
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);
    void BodyPropertiesChanged(Rigidbody* rb);
    void BodyCenterOfMassChanged(Rigidbody* rb);
    static Rigidbody* AttachedBody(const physics_detail::ColliderEntry* e);

    // --- body access for Rigidbody ---
    btRigidBody* bullet(const Rigidbody* rb) const;
    void TeleportBody(Rigidbody* rb, const Vector3* position, const Quaternion* rotation);
    void MoveBody(Rigidbody* rb, const Vector3* position, const Quaternion* rotation);
    void AddPending(Rigidbody* rb, const Vector3& force, const Vector3& torque, const Vector3& dv, const Vector3& dw);
    Vector3 BodyCenterOfMass(const Rigidbody* rb) const;

    // --- controllers ---
    CollisionFlags MoveController(CharacterController* cc, const Vector3& motion);

    // --- settings ---
    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& g);
    bool queriesHitTriggers = true;
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool LayersCollide(int a, int b) const { return (layerMasks_[a & 31] >> (b & 31)) & 1u; }
    int LayerCollisionMask(int layer) const { return static_cast<int>(layerMasks_[layer & 31]); }

    // --- stepping ---
    void SyncTransforms();
    void Step(float dt);
    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }

    // --- queries (Physics forwards here) ---
    struct QueryFilter {
        int layerMask = ~0;
        bool hitTriggers = true;
        const Collider* excludeCollider = nullptr;
        const Rigidbody* excludeBody = nullptr;
        bool solidOnly = false; // skip every trigger whatever hitTriggers says
        bool Accepts(const Collider* c) const;
        // A Bullet object: a collider's own, or a body with at least one accepted part.
        bool AcceptsObject(const btCollisionObject* o) const;
    };
    QueryFilter MakeFilter(int layerMask, QueryTriggerInteraction q) const;
    bool RaycastClosest(const Vector3& origin, const Vector3& dir, float maxDistance, const QueryFilter& f,
                        RaycastHit& hit);
    void RaycastAll(const Vector3& origin, const Vector3& dir, float maxDistance, const QueryFilter& f,
                    std::vector<RaycastHit>& out);
    // skipLeaving: ignore surfaces the motion leaves or slides along (else ignore those overlapping at the start).
    bool ConvexCastClosest(const btConvexShape& shape, const btTransform& from, const Vector3& dir, float maxDistance,
                           const QueryFilter& f, RaycastHit& hit, bool skipLeaving = false);
    void ConvexCastAll(const btConvexShape& shape, const btTransform& from, const Vector3& dir, float maxDistance,
                       const QueryFilter& f, std::vector<RaycastHit>& out);
    // Colliders overlapping the shape, in id order (stopAtFirst: any one, for checks).
    void Overlap(const btConvexShape& shape, const btTransform& pose, const QueryFilter& f, bool stopAtFirst,
                 std::vector<Collider*>& out);
    // Penetrations of the shape: normal out of the other collider, depth positive.
    struct Penetration {
        Collider* collider;
        Vector3 normal;
        float depth;
    };
    void Penetrations(const btConvexShape& shape, const btTransform& pose, const QueryFilter& f,
                      std::vector<Penetration>& out);
    physics_detail::ColliderEntry* Resolve(const btCollisionObject* obj, int childIndex) const;

    std::vector<Collider*> AllColliders() const;

    // Reused by queries that fill caller buffers (one thread; not kept across calls).
    std::vector<RaycastHit> scratchHits;
    std::vector<Collider*> scratchColliders;

private:
    using ColliderEntry = physics_detail::ColliderEntry;
    using BodyEntry = physics_detail::BodyEntry;
    using PairState = physics_detail::PairState;
    using ContactRec = physics_detail::ContactRec;
    using PairEvent = physics_detail::PairEvent;
    enum EventKind { kEnter = 0, kStay = 1, kExit = 2 };

    // registration
    BodyEntry* FindBodyFor(const Collider* c) const;
    void AttachToBody(ColliderEntry* e, BodyEntry* b, bool rebuild);
    void Detach(ColliderEntry* e, bool rebuild);
    void Place(ColliderEntry* e);
    void AddStatic(ColliderEntry* e);
    void RemoveStatic(ColliderEntry* e);
    void MakeOwnObject(ColliderEntry* e);
    void BuildShape(ColliderEntry* e, bool forDynamicBody);
    void RebuildBody(BodyEntry* b);
    void ApplyConstraints(BodyEntry* b);
    void AddObjectToWorld(ColliderEntry* e);
    void RemoveObjectFromWorld(ColliderEntry* e);
    void AddBodyToWorld(BodyEntry* b);
    void RemoveBodyFromWorld(BodyEntry* b);
    void RefreshFilters();
    int ObjectTraits(const ColliderEntry* e) const;
    void ApplyGravity(BodyEntry* b);
    void PlaceOwnObject(ColliderEntry* e);
    void PlaceFollowers(BodyEntry* b);
    void WakeAround(const btCollisionObject* obj);
    btTransform BodyFrame(const BodyEntry* b) const; // mass frame from the transform
    void MarkSynced(BodyEntry* b);
    static btTransform ShapeWorldFrame(const Collider* c);

    // step
    void SyncAll();
    bool SyncStatic(ColliderEntry* e, bool componentsChanged);
    void SyncBody(BodyEntry* b, bool componentsChanged = false);
    void SyncCollider(ColliderEntry* e);
    void Rewatch();
    void WatchBody(BodyEntry* b);
    static physics_detail::Watch Snapshot(GameObject* go, void* owner, bool body);
    void ApplyMove(BodyEntry* b);
    void ApplyPending(BodyEntry* b, float dt);
    Vector3 PreStepVelocity(const BodyEntry* b) const;
    void StepWheels(BodyEntry* b, float dt);
    void WriteBack(BodyEntry* b);

    // contacts
    void CollectContacts();
    void DispatchContacts();
    bool IsCurrent(std::uint64_t key, bool trigger) const;
    bool Interested(physics_detail::ColliderEntry* e);
    void RefreshListened(physics_detail::ColliderEntry* e);
    void RefreshListened(physics_detail::BodyEntry* b);
    void QueueEvent(int kind, const PairState& p);
    static PairEvent MakeEvent(int kind, const PairState& p);
    void EndPairsOf(const Collider* c);
    void SendPairEvent(const PairEvent& ev);
    const std::vector<Ref<Behaviour>>& Receivers(physics_detail::ReceiverCache& cache, GameObject* go);
    void Deliver(Collider* self, Collider* other, int kind, bool trigger, const ContactRec* contacts, int count,
                 bool selfIsA);

    // queries
    template <class Fn> void ForEachRayCandidate(const btVector3& from, const btVector3& dir, float& maxT, Fn&& fn);


    World& world_;
    int hookId_ = 0;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    btCollisionObject queryObject_;
    physics_detail::QueryTree tree_; // for rays
    bool aabbsStale_ = false;        // Bullet's bounds of moved bodies lag one step; shape queries refresh them
    void FreshAabbs();

    std::vector<std::unique_ptr<ColliderEntry>> colliders_; // every live collider
    std::vector<std::unique_ptr<BodyEntry>> bodies_;
    std::vector<ColliderEntry*> statics_; // entries with an object of their own: static, body triggers, controllers
    // Change tracking for the step: a resting world costs a compare per watched object, not a sync.
    std::vector<physics_detail::Watch> watches_; // bodies' (in body order), then static colliders'
    bool watchesStale_ = true;                   // lists or cached state changed outside the sync: sync all
    std::uint64_t transformsSeen_ = ~0ull;       // newest transform stamp when every entry was last in sync
    std::vector<BodyEntry*> movesQueued_;        // bodies with a MovePosition or MoveRotation to apply
    std::uint64_t tick_ = 0;                     // steps taken
    int wheels_ = 0;                             // wheels attached to bodies
    std::array<std::uint32_t, 32> layerMasks_{};
    bool filtersDirty_ = false;
    Vector3 gravity_{0, -9.81f, 0};

    // contact tracking
    std::vector<PairState> pairs_; // touching after the last step, by key
    std::vector<PairState> next_;
    std::vector<ContactRec> contacts_;
    std::vector<PairEvent> events_;
    struct DispatchScratch {
        std::vector<Ref<Behaviour>> receivers;
        Collision collision;
    };
    std::vector<std::unique_ptr<DispatchScratch>> scratch_; // one per nesting depth of message handlers
    int depth_ = 0;
    std::vector<ControllerColliderHit> controllerHits_;
    std::vector<ColliderEntry*> leaving_;
    std::vector<Ref<WheelCollider>> orphanWheels_; // warned about at the next step if still without a body
    std::vector<Penetration> penetrations_;
};

} // namespace engine
