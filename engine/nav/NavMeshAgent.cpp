/*
 * Keeps an agent on the mesh by pairing a Detour path corridor with position_, the point at its
 * feet, and copying that point, raised by baseOffset, to the transform. Seat binds both to a mesh
 * and must succeed before path calls have any effect. SetDestination fills the corridor, Steer
 * turns its next corners into desiredVelocity_, Integrate eases velocity_ towards that, and
 * Advance slides the corridor to the point it is given. On a link the corridor already starts at
 * the far end while position_ is still on its way there, so code that reads both must check
 * linkState_.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSystem.h"

#include <DetourCommon.h>
#include <DetourLocalBoundary.h>
#include <DetourPathCorridor.h>

#include <cmath>

namespace engine {

namespace {
constexpr int kCorners = 4;
// Lower bound for the arrival test, so an agent whose stoppingDistance is 0 can still finish its
// path.
constexpr float kArriveDistance = 0.01f;
// Squared length: shifts under 0.0001 units do not count as a move.
constexpr float kTeleportEpsilonSq = 1e-8f;

Vector3 V(const float* p) {
    return {p[0], p[1], p[2]};
}
float Dist2D(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}
} // namespace

NavMeshAgent::NavMeshAgent()
    : corridor_(std::make_unique<dtPathCorridor>()), boundary_(std::make_unique<dtLocalBoundary>()) {
    // The corridor needs its polygon buffer before Seat can reset it.
    corridor_->init(NavMeshSystem::kMaxPathPolys);
}

// Defined here, where the Detour types are complete; the header only forward-declares what the
// unique_ptr members own.
NavMeshAgent::~NavMeshAgent() {
    if (system_) system_->Unregister(this);
}

// ---------------------------------------------------------------- life

void NavMeshAgent::InternalEnable() {
    // An agent that finds no mesh stays registered, and Warp asks only for registration, so it can
    // still be placed later.
    system_ = &World::Current().Get<NavMeshSystem>();
    system_->Register(this);
    Seat(transform()->position() - Vec3::up * baseOffset, true);
}

void NavMeshAgent::InternalDisable() {
    LeaveMesh();
    if (system_) system_->Unregister(this);
}

bool NavMeshAgent::isOnNavMesh() const {
    return registeredIndex_ >= 0 && data_ != nullptr;
}

bool NavMeshAgent::Usable(const char* operation) const {
    if (isOnNavMesh()) return true;
    Debug::LogError("\"{0}\" can only be called on an active agent that has been placed on a NavMesh.",
                    operation);
    return false;
}

// Rebuilds the cached filter only when areaMask or the system's area costs have changed. areaMask
// is a public field with no setter, so the comparison on use is what notices a new value.
const dtQueryFilter& NavMeshAgent::filter() const {
    if (filterMask_ != areaMask || filterVersion_ != system_->costVersion()) {
        system_->FillFilter(filter_, areaMask);
        filterMask_ = areaMask;
        filterVersion_ = system_->costVersion();
    }
    return filter_;
}

bool NavMeshAgent::Seat(const Vector3& at, bool logFailure) {
    NavMeshSystem::Nearest n;
    // With the default radius 0.5 and height 2 this gives (1, 2, 1). The lower bounds keep the
    // search usable for very small agents.
    const Vector3 extents(std::max(radius * 2.f, 1.f), std::max(height, 2.f), std::max(radius * 2.f, 1.f));
    // Nothing is modified before this succeeds, so a failed Warp leaves the agent with its old
    // seat and path.
    if (!system_->FindNearest(at, extents, areaMask, n)) {
        if (logFailure)
            Debug::LogWarning("Failed to create agent because it is not close enough to the NavMesh");
        return false;
    }
    data_ = n.data;
    position_ = n.point;
    corridor_->reset(n.ref, DtVec(position_));
    boundary_->reset();
    hasPath_ = false;
    status_ = NavMeshPathStatus::PathComplete;
    velocity_ = desiredVelocity_ = Vector3(0);
    steeringTarget_ = position_;
    linkState_ = LinkState::None;
    // Taking the current version here keeps the next Steer from treating older link changes as
    // new.
    linkVersion_ = system_->linkVersion();
    WriteTransform(Vector3(0), 0);
    return true;
}

void NavMeshAgent::LeaveMesh() {
    data_ = nullptr;
    hasPath_ = false;
    status_ = NavMeshPathStatus::PathComplete;
    velocity_ = desiredVelocity_ = Vector3(0);
    linkState_ = LinkState::None;
    boundary_->reset();
}

// ---------------------------------------------------------------- paths

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!Usable("SetDestination")) return false;
    // On a link the corridor already starts at its far end: plan from there.
    const Vector3 from = V(corridor_->getPos());
    // The buffer belongs to the system and is shared with CalculatePath, so its contents must
    // reach the corridor before another plan runs.
    std::vector<dtPolyRef>& polys = system_->pathScratch_;
    Vector3 end;
    status_ = system_->PlanPath(*data_, filter(), corridor_->getFirstPoly(), from, target, polys, end);
    remainingFrame_ = -1;
    if (status_ == NavMeshPathStatus::PathInvalid) {
        hasPath_ = false;
        // On a link the corridor starts at the far end, away from position_, so resetting it to
        // position_ is only right off a link.
        if (linkState_ == LinkState::None) corridor_->reset(corridor_->getFirstPoly(), DtVec(position_));
        return false;
    }
    // Stores the end the planner returned, not the requested target; destination() reports this
    // point afterwards.
    corridor_->setCorridor(DtVec(end), polys.data(), static_cast<int>(polys.size()));
    hasPath_ = true;
    return true;
}

void NavMeshAgent::Replan() {
    if (!hasPath_) return;
    // The corridor's target may be the end of an earlier partial path. Planning to that point can
    // come out complete although the original goal is still out of reach, so PathPartial is
    // carried over.
    const NavMeshPathStatus previous = status_;
    if (!SetDestination(V(corridor_->getTarget())))
        ClearPath();
    else if (previous == NavMeshPathStatus::PathPartial)
        status_ = previous;
}

void NavMeshAgent::ClearPath() {
    // Mid-link the corridor's first polygon is at the far end. The agent gives up the crossing, so
    // it goes back to the polygon it left from. status_ is not touched: a partial path that has
    // been walked to its end still reads PathPartial.
    const dtPolyRef poly = linkState_ != LinkState::None ? linkFromPoly_ : corridor_->getFirstPoly();
    linkState_ = LinkState::None;
    hasPath_ = false;
    corridor_->reset(poly, DtVec(position_));
    remainingFrame_ = -1;
}

void NavMeshAgent::ResetPath() {
    if (!Usable("ResetPath")) return;
    ClearPath();
    status_ = NavMeshPathStatus::PathComplete;
}

bool NavMeshAgent::isStopped() const {
    if (!Usable("isStopped")) return false;
    return isStopped_;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    if (!Usable("isStopped")) return;
    isStopped_ = stopped;
}

void NavMeshAgent::SetVelocity(const Vector3& v) {
    if (!isOnNavMesh()) return;
    velocity_ = v;
}

Vector3 NavMeshAgent::destination() const {
    if (!isOnNavMesh()) return Vector3(Mathf::Infinity);
    return hasPath_ ? V(corridor_->getTarget()) : position_;
}

// Computed once per frame and cached; code that moves the agent or changes its path sets
// remainingFrame_ to -1 to force a new sum. Without a path the result is 0, off the mesh it is
// infinity.
float NavMeshAgent::remainingDistance() const {
    if (!Usable("GetRemainingDistance")) return Mathf::Infinity;
    if (!hasPath_) return 0.f;
    const int frame = Time::frameCount();
    if (remainingFrame_ == frame) return remaining_;
    static thread_local std::vector<Vector3> corners;
    system_->StraightPath(*data_, V(corridor_->getPos()), V(corridor_->getTarget()), corridor_->getPath(),
                          corridor_->getPathCount(), corners);
    float d = 0;
    for (std::size_t i = 1; i < corners.size(); ++i)
        d += Distance(corners[i - 1], corners[i]);
    // The corridor's corners begin at the link's far end, so the part up to there is added by
    // hand. An agent 1 unit short of the start of a 4 unit link adds 5; once past the start it
    // adds only what is left to the end.
    if (linkState_ == LinkState::Waiting)
        d += Distance(position_, link_.endPos);
    else if (linkState_ == LinkState::Crossing)
        d += linkPastStart_ ? Distance(position_, link_.endPos)
                            : Distance(position_, link_.startPos) + Distance(link_.startPos, link_.endPos);
    remainingFrame_ = frame;
    remaining_ = d;
    return d;
}

// Plans from the agent's place without changing its own path. A partial result returns true, so
// callers need the status; on failure the path has no corners.
bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) const {
    path.ClearCorners();
    if (!Usable("CalculatePath")) return false;
    std::vector<dtPolyRef>& polys = system_->pathScratch_;
    Vector3 end;
    const Vector3 from = V(corridor_->getPos());
    const NavMeshPathStatus st =
        system_->PlanPath(*data_, filter(), corridor_->getFirstPoly(), from, target, polys, end);
    if (st == NavMeshPathStatus::PathInvalid) return false;
    system_->StraightPath(*data_, from, end, polys.data(), static_cast<int>(polys.size()),
                          path.mutableCorners());
    path.SetStatus(st);
    return true;
}

NavMeshPath NavMeshAgent::path() const {
    NavMeshPath p;
    if (!isOnNavMesh() || !hasPath_) return p;
    system_->StraightPath(*data_, V(corridor_->getPos()), V(corridor_->getTarget()), corridor_->getPath(),
                          corridor_->getPathCount(), p.mutableCorners());
    // The corridor begins beyond the link, so the agent's actual position is put in front.
    if (linkState_ != LinkState::None) p.mutableCorners().insert(p.mutableCorners().begin(), position_);
    p.SetStatus(status_);
    return p;
}

// ---------------------------------------------------------------- placement

bool NavMeshAgent::Warp(const Vector3& position) {
    if (registeredIndex_ < 0) return false;
    return Seat(position - Vec3::up * baseOffset, false);
}

void NavMeshAgent::Move(const Vector3& offset) {
    if (!Usable("Move") || linkState_ != LinkState::None) return;
    // The corridor slides the move along the mesh and stops it at walls, so position_ is read back
    // from it instead of adding the offset directly.
    corridor_->movePosition(DtVec(position_ + offset), data_->query(), &filter());
    position_ = V(corridor_->getPos());
    remainingFrame_ = -1;
    WriteTransform(Vector3(0), 0);
}

void NavMeshAgent::CompleteOffMeshLink() {
    if (linkState_ == LinkState::None) return;
    // The corridor was moved to this end when the link was entered, so only position_ has to catch
    // up.
    position_ = link_.endPos;
    FinishLink();
    WriteTransform(Vector3(0), 0);
}

void NavMeshAgent::FinishLink() {
    linkState_ = LinkState::None;
    remainingFrame_ = -1;
    boundary_->reset();
}

// ---------------------------------------------------------------- per frame (driven by the system)

void NavMeshAgent::WriteTransform(const Vector3& facing, float dt) {
    Transform* t = transform();
    if (updatePosition) t->SetPosition(position_ + Vec3::up * baseOffset);
    if (updateRotation && dt > 0 && facing.x * facing.x + facing.z * facing.z > 1e-6f) {
        const Quaternion want = LookRotation(Vector3(facing.x, 0, facing.z));
        t->SetRotation(RotateTowards(t->rotation(), want, angularSpeed * dt));
    }
    // Recorded after both writes, so that SyncFromTransform does not take the agent's own changes
    // for someone else's.
    writtenPosition_ = t->position();
    writtenStamp_ = t->changeStamp();
}

void NavMeshAgent::SyncFromTransform() {
    if (!updatePosition) return;
    Transform* t = transform();
    if (t->changeStamp() == writtenStamp_) return;
    writtenStamp_ = t->changeStamp();
    const Vector3 p = t->position();
    if (SqrMagnitude(p - writtenPosition_) < kTeleportEpsilonSq) return; // turned, not moved
    writtenPosition_ = p;
    // Someone else moved the object. A nudge (physics settling a body, a push) slides the agent along the
    // mesh; a jump elsewhere seats it anew and plans its path again from there.
    const Vector3 feet = p - Vec3::up * baseOffset;
    // With the default size, a push of 0.3 units sideways slides the agent, while 0.6 seats it
    // anew.
    if (Dist2D(feet, position_) < radius && std::abs(feet.y - position_.y) < height * 0.5f) {
        corridor_->movePosition(DtVec(feet), data_->query(), &filter());
        position_ = V(corridor_->getPos());
        remainingFrame_ = -1;
        return;
    }
    // Seat drops the path and resets the corridor's target, so both are saved first.
    const bool hadPath = hasPath_;
    const Vector3 target = V(corridor_->getTarget());
    const NavMeshPathStatus previous = status_;
    const bool stopped = isStopped_;
    if (!Seat(feet, false)) return;
    isStopped_ = stopped;
    if (hadPath && SetDestination(target) && previous == NavMeshPathStatus::PathPartial) status_ = previous;
}

void NavMeshAgent::Steer() {
    endInView_ = false;
    avoidedThisFrame_ = false;
    // Links have changed since the last look. Only the next 16 polygons are checked, and the path
    // is planned again only if one of them is no longer usable.
    if (linkVersion_ != system_->linkVersion()) {
        linkVersion_ = system_->linkVersion();
        if (hasPath_ && !corridor_->isValid(16, data_->query(), &filter())) Replan();
    }
    if (!hasPath_) {
        desiredVelocity_ = Vector3(0);
        steeringTarget_ = position_;
        return;
    }
    float verts[kCorners * 3];
    unsigned char flags[kCorners];
    dtPolyRef polys[kCorners];
    const int n = corridor_->findCorners(verts, flags, polys, kCorners, data_->query(), &filter());
    if (n == 0) {
        // The corridor prunes an end that is already under the agent: arrived.
        ClearPath();
        velocity_ = desiredVelocity_ = Vector3(0);
        return;
    }
    const Vector3 first = V(verts);
    // Detour ends the corner list at a link, so a single corner with this flag means the link's
    // entrance is next. It is entered within the agent's radius (at least 0.2) and half its
    // height.
    if (n == 1 && (flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) &&
        Dist2D(position_, first) <= std::max(radius, 0.2f) &&
        std::abs(position_.y - first.y) < height * 0.5f) {
        dtPolyRef refs[2];
        Vector3 s, e;
        // Advances the corridor past the link: refs[0] is the polygon before it, kept for
        // ClearPath, and refs[1] the link itself. On failure the path is planned again.
        if (corridor_->moveOverOffmeshConnection(polys[0], refs, DtVec(s), DtVec(e), data_->query())) {
            linkFromPoly_ = refs[0];
            link_ = {};
            link_.startPos = s;
            link_.endPos = e;
            link_.valid = true;
            link_.activated = true;
            if (const NavMeshData::Link* l = data_->LinkOf(refs[1])) link_.offMeshLink = l->link;
            // Crossing is carried by CrossLink; Waiting holds the agent still until
            // CompleteOffMeshLink is called or the path is dropped.
            linkState_ = autoTraverseOffMeshLink ? LinkState::Crossing : LinkState::Waiting;
            linkPastStart_ = false;
            if (linkState_ == LinkState::Waiting) velocity_ = Vector3(0);
            desiredVelocity_ = Vector3(0);
            remainingFrame_ = -1;
            return;
        }
        Replan();
        return;
    }
    float along = Dist2D(position_, first);
    for (int i = 1; i < n; ++i)
        along += Dist2D(V(verts + (i - 1) * 3), V(verts + i * 3));
    endInView_ = (flags[n - 1] & DT_STRAIGHTPATH_END) != 0;
    distanceToEnd_ = along;
    steeringTarget_ = first;
    // This test comes before the direction is computed, so an agent on its last corner stops
    // instead of circling it. Without endInView_ the sum covers only the corners found and says
    // nothing about arrival.
    if (endInView_ && along <= std::max(stoppingDistance, kArriveDistance)) {
        // Arrived: the path is done.
        ClearPath();
        velocity_ = desiredVelocity_ = Vector3(0);
        endInView_ = false;
        return;
    }
    Vector3 dir(first.x - position_.x, 0, first.z - position_.z);
    const float len = std::sqrt(dir.x * dir.x + dir.z * dir.z);
    dir = len > 1e-6f ? dir / len : Vector3(0);
    // A stopped agent keeps its path and slows to rest, so it can resume without a new plan.
    float want = isStopped_ ? 0.f : speed;
    if (endInView_ && autoBraking && acceleration > 0)
        want = std::min(want, std::sqrt(2.f * acceleration * std::max(0.f, along - stoppingDistance)));
    desiredVelocity_ = dir * want;
}

void NavMeshAgent::Integrate(float dt) {
    if (!hasPath_ && SqrMagnitude(velocity_) == 0.f) return;
    // Without a path, leftover velocity, such as one given through SetVelocity, fades to zero at
    // the same acceleration.
    const Vector3 want = hasPath_ ? desiredVelocity_ : Vector3(0);
    velocity_ = MoveTowards(velocity_, want, std::max(acceleration, 0.f) * dt);
}

void NavMeshAgent::Advance(const Vector3& nextPos, float dt) {
    if (SqrMagnitude(nextPos - position_) < 1e-12f) return;
    const Vector3 before = position_;
    corridor_->movePosition(DtVec(nextPos), data_->query(), &filter());
    // The corridor may have stopped short of nextPos at a mesh edge; its position is the valid
    // one.
    position_ = V(corridor_->getPos());
    // Avoidance can push the agent off its planned line, so the corridor is shortened towards the
    // corner in view, looking up to 30 radii ahead (15 units by default).
    if (avoidedThisFrame_ && hasPath_)
        corridor_->optimizePathVisibility(DtVec(steeringTarget_), radius * 30.f, data_->query(), &filter());
    remainingFrame_ = -1;
    WriteTransform(position_ - before, dt);
}

// Moves in straight lines, first to the link's start and then to its end, without the corridor,
// since there may be no mesh in between. Distance left over at the start is spent on the link in
// the same frame: with 0.35 to travel and the start 0.1 away, 0.25 goes towards the end.
void NavMeshAgent::CrossLink(float dt) {
    const Vector3 before = position_;
    float budget = speed * dt;
    if (!linkPastStart_) {
        const float d = Distance(position_, link_.startPos);
        if (d > budget) {
            position_ = MoveTowards(position_, link_.startPos, budget);
            budget = 0;
        } else {
            position_ = link_.startPos;
            budget -= d;
            linkPastStart_ = true;
        }
    }
    if (linkPastStart_ && budget > 0) position_ = MoveTowards(position_, link_.endPos, budget);
    // Taken from the distance really covered, so the last, shorter step reports a lower speed.
    velocity_ = dt > 0 ? (position_ - before) / dt : Vector3(0);
    remainingFrame_ = -1;
    if (linkPastStart_ && SqrMagnitude(position_ - link_.endPos) < 1e-10f) FinishLink();
    WriteTransform(position_ - before, dt);
}

} // namespace engine
