/*
 * Turns static query calls into calls on the PhysicsWorld. A query fetches the world, builds a
 * Bullet shape and pose where it needs one, makes a filter from the layer mask and trigger
 * setting, and lets the world do the search. Forms that return a vector fill a fresh one, while
 * the NonAlloc and Check forms reuse the world's scratch vectors, and NonAlloc then copies what
 * fits into the caller's span. Settings are kept in the world too, so nothing is stored here.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {

using physics_detail::ToBt;

namespace {
PhysicsWorld& W() { return PhysicsWorld::Get(); }

// Returns the number written, not the number found: five hits into three slots gives 3. Span
// entries past that count keep their old content, and an empty span gives 0.
int CopyOut(const std::vector<RaycastHit>& hits, std::span<RaycastHit> results) {
    const std::size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

// Same truncation for colliders; as overlap results come in instance-id order, the lowest ids are
// the ones kept.
int CopyOut(const std::vector<Collider*>& found, std::span<Collider*> results) {
    const std::size_t n = std::min(found.size(), results.size());
    std::copy_n(found.begin(), n, results.begin());
    return static_cast<int>(n);
}

// Normalising lets callers pass a quaternion whose length has drifted from 1; glm turns a zero one
// into identity.
btTransform Pose(const Vector3& p, const Quaternion& q = Quat::identity) { return ToBt(p, glm::normalize(q)); }

// A capsule between two sphere centres, as a Y capsule and the pose that puts it there.
btCapsuleShape CapsuleBetween(const Vector3& start, const Vector3& end, float radius, btTransform& pose) {
    // Bullet's capsule height is the distance between the sphere centres, without the caps, so len
    // is passed as it is. From (0, 0, 0) to (0, 2, 0) with radius 0.5, the pose sits at (0, 1, 0)
    // and the capsule is 3 long from end to end.
    const Vector3 axis = end - start;
    const float len = Magnitude(axis);
    // Nearly coincident ends give no usable direction and would divide by about zero; identity
    // serves, since the capsule is then almost a sphere.
    const Quaternion q = len > 1e-6f ? FromToRotation(Vec3::up, axis / len) : Quat::identity;
    pose = Pose((start + end) * 0.5f, q);
    return btCapsuleShape(std::max(radius, 1e-4f), len);
}
} // namespace

Vector3 Physics::gravity() { return W().gravity(); }
void Physics::SetGravity(const Vector3& g) { W().SetGravity(g); }
bool Physics::queriesHitTriggers() { return W().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool on) { W().queriesHitTriggers = on; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) { W().IgnoreLayerCollision(layer1, layer2, ignore); }
// LayersCollide answers the opposite question, hence the negation.
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return !W().LayersCollide(layer1, layer2); }
int Physics::GetLayerCollisionMask(int layer) { return W().LayerCollisionMask(layer); }

void Physics::SyncTransforms() { W().SyncTransforms(); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // The hit details are dropped, as this form's caller wants only the yes or no.
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld& w = W();
    return w.RaycastClosest(origin, direction, maxDistance, w.MakeFilter(layerMask, triggers), hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld& w = W();
    std::vector<RaycastHit> out;
    w.RaycastAll(origin, direction, maxDistance, w.MakeFilter(layerMask, triggers), out);
    return out;
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld& w = W();
    // The scratch vector belongs to the world and is shared with other queries, so the hits are
    // copied out before returning.
    w.RaycastAll(origin, direction, maxDistance, w.MakeFilter(layerMask, triggers), w.scratchHits);
    return CopyOut(w.scratchHits, results);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction triggers) {
    // The direction is not unit length; the segment's length goes in separately as the distance
    // limit. From (1, 0, 0) to (4, 0, 4), d is (3, 0, 4) and the limit is 5.
    const Vector3 d = end - start;
    return Raycast(start, d, hit, Magnitude(d), layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld& w = W();
    // A zero or negative radius becomes 1e-4, so Bullet gets a sphere of positive size.
    const btSphereShape sphere(std::max(radius, 1e-4f));
    return w.ConvexCastClosest(sphere, Pose(origin), direction, maxDistance, w.MakeFilter(layerMask, triggers), hit);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld& w = W();
    const btSphereShape sphere(std::max(radius, 1e-4f));
    std::vector<RaycastHit> out;
    w.ConvexCastAll(sphere, Pose(origin), direction, maxDistance, w.MakeFilter(layerMask, triggers), out);
    return out;
}

int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance, int layerMask,
                                QueryTriggerInteraction triggers) {
    PhysicsWorld& w = W();
    const btSphereShape sphere(std::max(radius, 1e-4f));
    w.ConvexCastAll(sphere, Pose(origin), direction, maxDistance, w.MakeFilter(layerMask, triggers), w.scratchHits);
    return CopyOut(w.scratchHits, results);
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld& w = W();
    const btSphereShape sphere(std::max(radius, 1e-4f));
    // The check needs only to know whether the list is empty, so it passes true where the Overlap
    // methods, which need the whole list, pass false.
    w.Overlap(sphere, Pose(position), w.MakeFilter(layerMask, triggers), true, w.scratchColliders);
    return !w.scratchColliders.empty();
}

bool Physics::CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation, int layerMask,
                       QueryTriggerInteraction triggers) {
    PhysicsWorld& w = W();
    // Half extents may be negative or zero: abs and the floor turn (-1, 0, 2) into (1, 0.0001, 2),
    // so a flat box still has some thickness.
    btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
    // Bullet gives boxes a collision margin by default; zero leaves no rounding border on the
    // query box.
    box.setMargin(0.f);
    w.Overlap(box, Pose(center, orientation), w.MakeFilter(layerMask, triggers), true, w.scratchColliders);
    return !w.scratchColliders.empty();
}

bool Physics::CheckCapsule(const Vector3& start, const Vector3& end, float radius, int layerMask,
                           QueryTriggerInteraction triggers) {
    PhysicsWorld& w = W();
    btTransform pose;
    // CapsuleBetween also writes pose, so it must run before Overlap reads it.
    const btCapsuleShape cap = CapsuleBetween(start, end, radius, pose);
    w.Overlap(cap, pose, w.MakeFilter(layerMask, triggers), true, w.scratchColliders);
    return !w.scratchColliders.empty();
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld& w = W();
    const btSphereShape sphere(std::max(radius, 1e-4f));
    std::vector<Collider*> out;
    w.Overlap(sphere, Pose(position), w.MakeFilter(layerMask, triggers), false, out);
    return out;
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
    PhysicsWorld& w = W();
    const btSphereShape sphere(std::max(radius, 1e-4f));
    // The full result is gathered first and cut afterwards, so a small span still gets the first
    // colliders in order.
    w.Overlap(sphere, Pose(position), w.MakeFilter(layerMask, triggers), false, w.scratchColliders);
    return CopyOut(w.scratchColliders, results);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    PhysicsWorld& w = W();
    btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
    box.setMargin(0.f);
    std::vector<Collider*> out;
    w.Overlap(box, Pose(center, orientation), w.MakeFilter(layerMask, triggers), false, out);
    return out;
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                const Quaternion& orientation, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld& w = W();
    btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
    box.setMargin(0.f);
    w.Overlap(box, Pose(center, orientation), w.MakeFilter(layerMask, triggers), false, w.scratchColliders);
    return CopyOut(w.scratchColliders, results);
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& start, const Vector3& end, float radius, int layerMask,
                                               QueryTriggerInteraction triggers) {
    PhysicsWorld& w = W();
    btTransform pose;
    const btCapsuleShape cap = CapsuleBetween(start, end, radius, pose);
    std::vector<Collider*> out;
    w.Overlap(cap, pose, w.MakeFilter(layerMask, triggers), false, out);
    return out;
}

int Physics::OverlapCapsuleNonAlloc(const Vector3& start, const Vector3& end, float radius,
                                    std::span<Collider*> results, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld& w = W();
    btTransform pose;
    const btCapsuleShape cap = CapsuleBetween(start, end, radius, pose);
    w.Overlap(cap, pose, w.MakeFilter(layerMask, triggers), false, w.scratchColliders);
    return CopyOut(w.scratchColliders, results);
}

// Returns a vector by value, so the caller gets its own list of the whole world on each call.
std::vector<Collider*> Physics::AllColliders() { return W().AllColliders(); }

} // namespace engine
