/*
 * Keeps the baked meshes of one world, answers queries across them and moves the agents that stand
 * on them. Bake requests queue up until a flush, which the frame update, scene loading and the
 * queries trigger; each bake builds a mesh, swaps it for the surface's old one and seats agents on
 * it. Path and ray queries pick the mesh nearest to the start point and stay on it. The frame step
 * steers, adjusts velocities, pushes overlapping next positions apart and only then moves. One
 * cached filter and one polygon buffer are shared, so their contents do not outlast a call.
 */
#include "engine/nav/NavMeshSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/OffMeshLink.h"

#include <DetourLocalBoundary.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Detour areas: ours + 1 for ground and links (0 is Recast's "not walkable"); links with their own cost
// take one of the areas from here up.
constexpr int kFirstLinkCostArea = NavMeshBuilder::kMaxAreas + 1;
// Detour keeps a polygon's area in six bits, so 64 numbers exist; what the ground areas leave over
// limits the distinct link costs.
constexpr int kMaxCostAreas = 64 - kFirstLinkCostArea;
// How far a path's ends may lie from the mesh and still be taken onto it.
constexpr Vector3 kEndpointExtents{2.f, 4.f, 2.f};
// Sizes the sorted arrays in Avoid as well as the circle capacity of the avoidance query.
constexpr int kMaxNeighbours = 6;
// Upper limit on the rounds in Separate, which stops sooner once a round moves nobody.
constexpr int kSeparationPasses = 4;

// The presets share weights and horizon and differ in how finely velocities are sampled. Work
// grows roughly with divs times rings times depth: 5 x 2 x 1 = 10 for the low setting against 7 x
// 3 x 3 = 63 for the default branch.
dtObstacleAvoidanceParams AvoidanceParams(ObstacleAvoidanceType t) {
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.4f;
    p.weightDesVel = 2.f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    p.adaptiveDivs = 7;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 5;
    switch (t) {
    case ObstacleAvoidanceType::LowQualityObstacleAvoidance:
        p.velBias = 0.5f, p.adaptiveDivs = 5, p.adaptiveRings = 2, p.adaptiveDepth = 1;
        break;
    case ObstacleAvoidanceType::MedQualityObstacleAvoidance:
        p.velBias = 0.5f, p.adaptiveDivs = 5, p.adaptiveRings = 2, p.adaptiveDepth = 2;
        break;
    case ObstacleAvoidanceType::GoodQualityObstacleAvoidance:
        p.velBias = 0.5f, p.adaptiveDivs = 7, p.adaptiveRings = 2, p.adaptiveDepth = 3;
        break;
    default:
        p.velBias = 0.5f, p.adaptiveDivs = 7, p.adaptiveRings = 3, p.adaptiveDepth = 3;
        break;
    }
    return p;
}

Vector3 V(const float* p) {
    return {p[0], p[1], p[2]};
}

// Ignores height and returns the square, so limits compared with it must be squared too.
float Dist2DSq(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}
// Whether b comes within reach of a over the avoidance horizon, a keeping its desired velocity. Agents
// that pass wide of each other cost no velocity sampling.
bool OnCollisionCourse(const NavMeshAgent& a, const NavMeshAgent& b) {
    constexpr float kHorizon = 2.5f;
    const float px = b.nextPosition().x - a.nextPosition().x, pz = b.nextPosition().z - a.nextPosition().z;
    const float vx = b.velocity().x - a.desiredVelocity().x, vz = b.velocity().z - a.desiredVelocity().z;
    const float vv = vx * vx + vz * vz;
    // Time of closest approach, from projecting the offset onto the relative velocity. With b
    // standing 8 ahead and a heading for it at 2, t = 16 / 4 = 4, clamped to 2.5; a gap of 3
    // remains, so radii of 0.5 (reach 1.5) give no collision course. Agents with equal velocities
    // keep their gap, hence t = 0.
    float t = vv > 1e-8f ? -(px * vx + pz * vz) / vv : 0.f;
    // A negative t means the two are already moving apart, so the present gap counts.
    t = std::clamp(t, 0.f, kHorizon);
    const float cx = px + vx * t, cz = pz + vz * t;
    const float reach = (a.radius + b.radius) * 1.5f;
    return cx * cx + cz * cz < reach * reach;
}
} // namespace

NavMeshSystem::NavMeshSystem(World& world) : world_(world) {
    areaCosts_.fill(1.f);
    areaCosts_[2] = 2.f; // Jump
    avoidance_ = dtAllocObstacleAvoidanceQuery();
    // addCircle drops circles beyond this capacity, so it has to cover all the neighbours Avoid
    // collects.
    avoidance_->init(kMaxNeighbours, 16);
    pathScratch_.reserve(kMaxPathPolys);
    hookId_ = world_.AddHook(FramePhase::PostUpdate, 0, [this] { Update(); });
    sceneLoadedId_ = world_.AddSceneLoaded([this](Scene, LoadSceneMode) { FlushBakes(); });
}

NavMeshSystem::~NavMeshSystem() {
    world_.RemoveHook(hookId_);
    world_.RemoveSceneCallback(sceneLoadedId_);
    // Agents hold pointers into the meshes, which are destroyed with the members after this body,
    // so they let go first.
    for (auto& r : agents_)
        if (NavMeshAgent* a = r.get()) a->LeaveMesh();
    dtFreeObstacleAvoidanceQuery(avoidance_);
}

// ---------------------------------------------------------------- meshes

void NavMeshSystem::RequestBake(NavMeshSurface* surface) {
    for (auto& r : pendingBakes_)
        if (r == surface) return;
    pendingBakes_.emplace_back(surface);
}

// The baking_ flag stops re-entry: seating agents during a bake runs queries, and FindNearest
// calls this method again.
void NavMeshSystem::FlushBakes() {
    if (pendingBakes_.empty() || baking_) return;
    baking_ = true;
    std::vector<Ref<NavMeshSurface>> due;
    // Moved out first, so a request made during the loop lands in the emptied queue for a later
    // flush and cannot upset the iteration.
    due.swap(pendingBakes_);
    for (auto& r : due)
        if (NavMeshSurface* s = r.get(); s && s->isActiveAndEnabled()) BakeNow(*s);
    baking_ = false;
}

bool NavMeshSystem::Bake(NavMeshSurface& surface) {
    // Seating agents on the new mesh runs queries; those must not start other bakes midway.
    const bool wasBaking = baking_;
    baking_ = true;
    const bool ok = BakeNow(surface);
    // Restored rather than cleared, so a bake called from within a flush leaves the flag set for
    // the rest of it.
    baking_ = wasBaking;
    return ok;
}

bool NavMeshSystem::BakeNow(NavMeshSurface& surface) {
    NavMeshBuildGeometry geometry;
    std::vector<NavMeshBuildLink> links;
    surface.Collect(geometry, links);
    // Done before Build so that the links it receives already carry their area numbers; a negative
    // override is passed over.
    for (NavMeshBuildLink& l : links)
        if (l.costOverride >= 0) l.costArea = LinkCostArea(l.costOverride);
    std::string error;
    std::unique_ptr<NavMeshData> data = NavMeshBuilder::Build(surface.settings(), geometry, links, error);

    // Agents on the old mesh move over to the new one and keep their targets.
    struct Moved {
        NavMeshAgent* agent;
        bool hadPath;
        Vector3 target;
    };
    std::vector<Moved> moved;
    // Recorded before Uninstall, because that detaches the agents and afterwards nothing tells
    // which of them stood on this mesh or where they were going.
    if (NavMeshData* old = surface.data_) {
        for (auto& r : agents_)
            if (NavMeshAgent* a = r.get(); a && a->data_ == old)
                moved.push_back({a, a->hasPath_, V(a->corridor_->getTarget())});
        Uninstall(old);
    }
    if (!data) {
        Debug::LogWarning("NavMeshSurface on '{0}' baked no mesh: {1}", surface.gameObject()->name, error);
        return false;
    }
    for (const NavMeshData::Link& l : data->links())
        if (!l.connected)
            if (OffMeshLink* link = l.link.get())
                Debug::LogWarning("OffMeshLink on '{0}' does not reach the mesh at both ends",
                                  link->gameObject()->name);
    surface.data_ = Install(std::move(data));

    // Install has already tried to seat agents without a mesh by their transforms; here the moved
    // ones are seated from their own position. The old corridor's polygons belong to the mesh that
    // is gone, so the target is set anew, and only for agents that had a path.
    for (const Moved& m : moved)
        if (m.agent->Seat(m.agent->position_, false) && m.hadPath) m.agent->SetDestination(m.target);
    return true;
}

// Also drops a queued request, as the next flush could otherwise bake the mesh straight back.
void NavMeshSystem::RemoveData(NavMeshSurface& surface) {
    std::erase_if(pendingBakes_, [&](const Ref<NavMeshSurface>& r) { return r == &surface; });
    if (surface.data_) Uninstall(surface.data_);
    surface.data_ = nullptr;
}

NavMeshData* NavMeshSystem::Install(std::unique_ptr<NavMeshData> data) {
    // The raw pointer stays valid while meshes_ grows, since the vector moves the owners and not
    // the meshes.
    NavMeshData* raw = data.get();
    meshes_.push_back(std::move(data));
    ++meshVersion_;
    // Agents switched on before this mesh existed take their place on it now.
    for (auto& r : agents_)
        if (NavMeshAgent* a = r.get(); a && !a->data_)
            a->Seat(a->transform()->position() - Vec3::up * a->baseOffset, false);
    return raw;
}

// Agents leave before the mesh is freed, since they still point into it. The caller's pointer is
// dead on return.
void NavMeshSystem::Uninstall(NavMeshData* data) {
    for (auto& r : agents_)
        if (NavMeshAgent* a = r.get(); a && a->data_ == data) a->LeaveMesh();
    std::erase_if(meshes_, [&](const std::unique_ptr<NavMeshData>& m) { return m.get() == data; });
    ++meshVersion_;
}

// Several surfaces may have baked the same link, so the search goes through all meshes and does
// not stop at the first match.
void NavMeshSystem::OnLinkActivated(OffMeshLink* link) {
    for (auto& m : meshes_)
        for (std::size_t i = 0; i < m->links().size(); ++i)
            if (m->links()[i].link == link) m->SetLinkActivated(i, link->activated());
    ++linkVersion_;
}

// ---------------------------------------------------------------- areas

void NavMeshSystem::SetAreaCost(int area, float cost) {
    if (area < 0 || area >= NavMeshBuilder::kMaxAreas) {
        Debug::LogError("Area index {0} is out of range (0..{1})", area, NavMeshBuilder::kMaxAreas - 1);
        return;
    }
    if (cost < 1.f) {
        Debug::LogWarning("Area cost {0} below 1 is raised to 1 (path costs must not undercut distance)",
                          cost);
        cost = 1.f;
    }
    areaCosts_[static_cast<std::size_t>(area)] = cost;
    // Makes the cached filter stale, so the next Filter call copies the new cost in.
    ++costVersion_;
}

float NavMeshSystem::GetAreaCost(int area) const {
    // No valid area can cost 0, since costs start at 1 or more and SetAreaCost raises lower ones,
    // so 0 marks a bad index.
    if (area < 0 || area >= NavMeshBuilder::kMaxAreas) return 0.f;
    return areaCosts_[static_cast<std::size_t>(area)];
}

// The list only grows, so an area number baked into a mesh keeps its cost. With costs 5 and 10
// stored, asking for 10 gives kFirstLinkCostArea + 1, while a new cost 3 is appended and gives
// kFirstLinkCostArea + 2.
int NavMeshSystem::LinkCostArea(float cost) {
    for (std::size_t i = 0; i < linkCosts_.size(); ++i)
        if (linkCosts_[i] == cost) return kFirstLinkCostArea + static_cast<int>(i);
    if (static_cast<int>(linkCosts_.size()) >= kMaxCostAreas) {
        Debug::LogWarning("Too many distinct link costs; cost {0} uses its area's cost", cost);
        return -1;
    }
    linkCosts_.push_back(std::max(cost, 0.f));
    ++costVersion_;
    return kFirstLinkCostArea + static_cast<int>(linkCosts_.size()) - 1;
}

void NavMeshSystem::FillFilter(dtQueryFilter& f, int areaMask) const {
    // Detour's polygon flags are 16 bits wide, so only the low 16 bits of the mask take part; -1
    // becomes 0xffff.
    f.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    f.setExcludeFlags(0);
    for (int a = 0; a < NavMeshBuilder::kMaxAreas; ++a)
        f.setAreaCost(a + 1, areaCosts_[static_cast<std::size_t>(a)]);
    for (std::size_t i = 0; i < linkCosts_.size(); ++i)
        f.setAreaCost(kFirstLinkCostArea + static_cast<int>(i), linkCosts_[i]);
}

const dtQueryFilter& NavMeshSystem::Filter(int areaMask) {
    // filterVersion_ starts at -1 and costVersion_ at 0, so the first call fills the filter even
    // when the mask equals the initial -1.
    if (areaMask != filterMask_ || filterVersion_ != costVersion_) {
        FillFilter(filter_, areaMask);
        filterMask_ = areaMask;
        filterVersion_ = costVersion_;
    }
    return filter_;
}

// ---------------------------------------------------------------- queries

bool NavMeshSystem::FindNearest(const Vector3& p, const Vector3& halfExtents, int areaMask, Nearest& out) {
    // Goes before Filter: a bake may add link costs and seat agents, either of which can change
    // the shared filter.
    FlushBakes();
    const dtQueryFilter& f = Filter(areaMask);
    out = {};
    // Starting from the largest float lets the first hit win; at equal distance the mesh installed
    // earlier is kept.
    out.distanceSq = std::numeric_limits<float>::max();
    for (auto& m : meshes_) {
        dtPolyRef ref = 0;
        Vector3 pt;
        float d = 0;
        if (m->FindNearest(p, halfExtents, f, ref, pt, d) && d < out.distanceSq) out = {m.get(), ref, pt, d};
    }
    return out.data != nullptr;
}

bool NavMeshSystem::SamplePosition(const Vector3& p, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = {};
    hit.position = Vector3(Mathf::Infinity);
    // Written as a negation so that NaN is refused too.
    if (!(maxDistance > 0)) return false;
    Nearest n;
    // Keeps an infinite maxDistance from reaching the search as an infinite box.
    const float d = std::min(maxDistance, 1e6f);
    // The search box reaches beyond the sphere: with maxDistance 1, a point offset by 0.9 on both
    // x and z lies in the box, yet its squared distance of 1.62 exceeds 1 and is refused.
    if (!FindNearest(p, Vector3(d), areaMask, n) || n.distanceSq > d * d) return false;
    hit.position = n.point;
    hit.distance = std::sqrt(n.distanceSq);
    hit.mask = 1 << n.data->AreaOf(n.ref);
    hit.hit = true;
    return true;
}

// The start point must lie on startRef, a polygon of this same mesh. On PathInvalid the polygon
// list is empty and the end point has not been set.
NavMeshPathStatus NavMeshSystem::PlanPath(NavMeshData& data, const dtQueryFilter& filter, dtPolyRef startRef,
                                          const Vector3& start, const Vector3& target,
                                          std::vector<dtPolyRef>& polys, Vector3& end) {
    polys.clear();
    dtPolyRef endRef = 0;
    Vector3 endPoint;
    float d = 0;
    if (!data.FindNearest(target, kEndpointExtents, filter, endRef, endPoint, d))
        return NavMeshPathStatus::PathInvalid;
    polys.resize(kMaxPathPolys);
    int n = 0;
    const dtStatus st = data.query()->findPath(startRef, endRef, DtVec(start), DtVec(endPoint), &filter,
                                               polys.data(), &n, kMaxPathPolys);
    if (dtStatusFailed(st) || n == 0) {
        polys.clear();
        return NavMeshPathStatus::PathInvalid;
    }
    polys.resize(static_cast<std::size_t>(n));
    // When the goal cannot be reached, findPath gives the route to the polygon it found closest to
    // it, so the last polygon tells the outcome. A partial path then ends at that polygon's
    // nearest point to the wanted end.
    if (polys.back() == endRef) {
        end = endPoint;
        return NavMeshPathStatus::PathComplete;
    }
    data.query()->closestPointOnPoly(polys.back(), DtVec(endPoint), DtVec(end), nullptr);
    return NavMeshPathStatus::PathPartial;
}

void NavMeshSystem::StraightPath(NavMeshData& data, const Vector3& start, const Vector3& end,
                                 const dtPolyRef* polys, int count, std::vector<Vector3>& corners) {
    corners.clear();
    if (count <= 0) return;
    // Kept per thread between calls to spare the allocation; each corner takes three floats, so
    // 1024 corners need 3072.
    static thread_local std::vector<float> verts;
    verts.resize(static_cast<std::size_t>(kMaxPathPolys) * 3);
    int n = 0;
    data.query()->findStraightPath(DtVec(start), DtVec(end), polys, count, verts.data(), nullptr, nullptr, &n,
                                   kMaxPathPolys);
    corners.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        corners.emplace_back(verts[i * 3], verts[i * 3 + 1], verts[i * 3 + 2]);
}

// The target is looked up only on the mesh where the start was found, so a path does not join two
// meshes. A partial path also returns true and is told apart by its status; on false the corners
// stay cleared.
bool NavMeshSystem::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) {
    path.ClearCorners();
    Nearest s;
    if (!FindNearest(from, kEndpointExtents, areaMask, s)) return false;
    Vector3 end;
    const NavMeshPathStatus st = PlanPath(*s.data, Filter(areaMask), s.ref, s.point, to, pathScratch_, end);
    if (st == NavMeshPathStatus::PathInvalid) return false;
    StraightPath(*s.data, s.point, end, pathScratch_.data(), static_cast<int>(pathScratch_.size()),
                 path.mutableCorners());
    path.SetStatus(st);
    return true;
}

bool NavMeshSystem::Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask) {
    hit = {};
    Nearest s;
    if (!FindNearest(from, kEndpointExtents, areaMask, s)) {
        // Not on any mesh: blocked where it stands.
        hit.position = from;
        hit.distance = 0;
        hit.hit = true;
        return true;
    }
    const dtQueryFilter& f = Filter(areaMask);
    dtRaycastHit rh{};
    pathScratch_.resize(kMaxPathPolys);
    rh.path = pathScratch_.data();
    rh.maxPath = kMaxPathPolys;
    // Detour casts its ray in the xz plane, so the target's height is dropped here and the ground
    // height is read back at the end point.
    Vector3 end(to.x, s.point.y, to.z);
    if (dtStatusFailed(s.data->query()->raycast(s.ref, DtVec(s.point), DtVec(end), &f, 0, &rh))) return false;
    // Detour sets t to the largest float when the ray reaches its end, so a value up to 1 is a
    // wall. From x = 0 to x = 10 with t = 0.3 the hit lies at x = 3.
    const bool blocked = rh.t <= 1.f;
    const float t = blocked ? rh.t : 1.f;
    Vector3 p = s.point + (end - s.point) * t;
    if (rh.pathCount > 0) {
        // If the height lookup fails, the point keeps the height of the start.
        float h = p.y;
        if (dtStatusSucceed(s.data->query()->getPolyHeight(rh.path[rh.pathCount - 1], DtVec(p), &h))) p.y = h;
    }
    hit.position = p;
    hit.distance = Distance(s.point, p);
    hit.normal = blocked ? Vector3(rh.hitNormal[0], rh.hitNormal[1], rh.hitNormal[2]) : Vector3(0);
    hit.mask = rh.pathCount > 0 ? 1 << s.data->AreaOf(rh.path[rh.pathCount - 1]) : 0;
    hit.hit = blocked;
    return blocked;
}

NavMeshTriangulation NavMeshSystem::CalculateTriangulation() {
    FlushBakes();
    NavMeshTriangulation t;
    for (auto& m : meshes_)
        m->AppendTriangulation(t);
    return t;
}

// ---------------------------------------------------------------- agents

void NavMeshSystem::Register(NavMeshAgent* agent) {
    // An index of 0 or more marks a registered agent, so a second call does nothing.
    if (agent->registeredIndex_ >= 0) return;
    agent->registeredIndex_ = static_cast<int>(agents_.size());
    agents_.emplace_back(agent);
}

// Removes in constant time by moving the last agent into the gap, which changes the order of the
// list. The moved agent's index must follow, or its own removal would hit the wrong slot. With
// five agents, taking out index 1 puts the one from index 4 there.
void NavMeshSystem::Unregister(NavMeshAgent* agent) {
    const int i = agent->registeredIndex_;
    if (i < 0) return;
    agent->registeredIndex_ = -1;
    if (i != static_cast<int>(agents_.size()) - 1) {
        agents_[static_cast<std::size_t>(i)] = agents_.back();
        if (NavMeshAgent* moved = agents_[static_cast<std::size_t>(i)].get()) moved->registeredIndex_ = i;
    }
    agents_.pop_back();
}

void NavMeshSystem::Update() {
    FlushBakes();
    Step(Time::deltaTime());
}

void NavMeshSystem::Step(float dt) {
    if (!(dt > 0) || agents_.empty()) return;
    const std::size_t n = agents_.size();
    // Each phase runs over all agents before the next starts, so avoidance meets this frame's
    // steering from every neighbour and not just from those earlier in the list.
    for (auto& r : agents_) {
        NavMeshAgent* a = r.get();
        if (!a || !a->data_ || a->linkState_ != NavMeshAgent::LinkState::None) continue;
        if (a->IsDestroyRequested()) {
            // Going at the end of the frame (often replaced by a fresh agent on the same object): stand
            // still.
            a->LeaveMesh();
            continue;
        }
        a->SyncFromTransform();
        // The pointer is tested again in case the sync took the agent off the mesh.
        if (a->data_) a->Steer();
    }
    for (auto& r : agents_) {
        NavMeshAgent* a = r.get();
        if (a && a->data_ && a->linkState_ == NavMeshAgent::LinkState::None &&
            a->obstacleAvoidanceType != ObstacleAvoidanceType::NoObstacleAvoidance)
            Avoid(*a);
    }
    nextPositions_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        NavMeshAgent* a = agents_[i].get();
        if (!a || !a->data_ || a->linkState_ != NavMeshAgent::LinkState::None) continue;
        a->Integrate(dt);
        // Only a proposal, made with the velocity as Integrate left it; Separate may shift it
        // before Advance carries it out.
        nextPositions_[i] = a->position_ + a->velocity_ * dt;
        if (a->endInView_ && a->hasPath_) {
            // Land on the end rather than step past it.
            const float step = std::sqrt(Dist2DSq(nextPositions_[i], a->position_));
            // With 0.04 of room and a step of 0.1 the move is scaled by 0.4, and with no room the
            // agent stays. This applies only when it steers straight at the corridor's end rather
            // than at a corner. As room is at least 0, step > room also rules out a division by
            // zero.
            const float room = std::max(0.f, a->distanceToEnd_ - a->stoppingDistance);
            if (step > room && Dist2DSq(a->steeringTarget_, V(a->corridor_->getTarget())) < 1e-6f)
                nextPositions_[i] = a->position_ + (nextPositions_[i] - a->position_) * (room / step);
        }
    }
    Separate();
    // Agents crossing a link were passed over by the steering above and are moved by CrossLink;
    // waiting ones are moved by neither call.
    for (std::size_t i = 0; i < n; ++i) {
        NavMeshAgent* a = agents_[i].get();
        if (!a || !a->data_) continue;
        if (a->linkState_ == NavMeshAgent::LinkState::Crossing)
            a->CrossLink(dt);
        else if (a->linkState_ == NavMeshAgent::LinkState::None)
            a->Advance(nextPositions_[i], dt);
    }
}

void NavMeshSystem::Avoid(NavMeshAgent& a) {
    if (SqrMagnitude(a.desiredVelocity_) < 1e-8f && SqrMagnitude(a.velocity_) < 1e-8f) return;
    // A radius of 0.5 looks 6 units out, plus the neighbour's own radius.
    const float range = a.radius * 12.f;
    int found[kMaxNeighbours];
    float foundD[kMaxNeighbours];
    int count = 0;
    for (std::size_t j = 0; j < agents_.size(); ++j) {
        NavMeshAgent* b = agents_[j].get();
        if (!b || b == &a || b->data_ != a.data_ || b->linkState_ != NavMeshAgent::LinkState::None) continue;
        if (b->avoidancePriority > a.avoidancePriority) continue; // less important: ignored
        // Keeps agents on different floors apart: two of height 2 ignore each other once their
        // heights differ by more than 2.
        if (std::abs(b->position_.y - a.position_.y) > (a.height + b->height) * 0.5f) continue;
        const float d = Dist2DSq(a.position_, b->position_);
        const float r = range + b->radius;
        if (d > r * r || !OnCollisionCourse(a, *b)) continue;
        // Keep the nearest few, sorted.
        int k = 0;
        // When the list is full, a newcomer must be nearer than the farthest entry, whose slot it
        // takes. The loop below then shifts larger distances back: 2 put into 1, 4, 9 gives 1, 2,
        // 4, 9.
        if (count == kMaxNeighbours) {
            if (d >= foundD[kMaxNeighbours - 1]) continue;
            k = kMaxNeighbours - 1;
        } else {
            k = count++;
        }
        while (k > 0 && foundD[k - 1] > d) {
            found[k] = found[k - 1];
            foundD[k] = foundD[k - 1];
            --k;
        }
        found[k] = static_cast<int>(j);
        foundD[k] = d;
    }
    // With nobody on a collision course the steering velocity stands, and walls are not looked at.
    if (count == 0) return;

    const dtQueryFilter& f = a.filter();
    // Walls within a few radii matter to the velocity choice; the set is refreshed after a radius of travel.
    if (Dist2DSq(a.position_, a.boundaryCenter_) > a.radius * a.radius ||
        !a.boundary_->isValid(a.data_->query(), &f)) {
        // isValid fails once a stored polygon is gone or no longer passes the filter, which forces
        // this refresh even without travel.
        a.boundary_->update(a.corridor_->getFirstPoly(), DtVec(a.position_), a.radius * 6.f, a.data_->query(),
                            &f);
        a.boundaryCenter_ = a.position_;
    }
    // All agents share this query object, so the previous agent's circles and segments have to go
    // first.
    avoidance_->reset();
    for (int k = 0; k < count; ++k) {
        NavMeshAgent* b = agents_[static_cast<std::size_t>(found[k])].get();
        avoidance_->addCircle(DtVec(b->position_), b->radius, DtVec(b->velocity_),
                              DtVec(b->desiredVelocity_));
    }
    for (int s = 0; s < a.boundary_->getSegmentCount(); ++s) {
        const float* seg = a.boundary_->getSegment(s);
        if (dtTriArea2D(DtVec(a.position_), seg, seg + 3) < 0.f) continue; // behind the wall
        avoidance_->addSegment(seg, seg + 3);
    }
    const dtObstacleAvoidanceParams params = AvoidanceParams(a.obstacleAvoidanceType);
    Vector3 nvel(0);
    avoidance_->sampleVelocityAdaptive(DtVec(a.position_), a.radius, a.speed, DtVec(a.velocity_),
                                       DtVec(a.desiredVelocity_), DtVec(nvel), &params);
    // Agents handled later in the same pass already see this adjusted velocity in place of the
    // steering one.
    a.desiredVelocity_ = nvel;
    a.avoidedThisFrame_ = true;
}

// Eases overlaps apart in rounds, writing each shift at once so that later agents work with it. An
// agent gives way to equal or lower avoidancePriority numbers and is not moved by higher ones.
void NavMeshSystem::Separate() {
    const std::size_t n = agents_.size();
    for (int pass = 0; pass < kSeparationPasses; ++pass) {
        bool any = false;
        for (std::size_t i = 0; i < n; ++i) {
            NavMeshAgent* a = agents_[i].get();
            if (!a || !a->data_ || a->linkState_ != NavMeshAgent::LinkState::None ||
                a->obstacleAvoidanceType == ObstacleAvoidanceType::NoObstacleAvoidance)
                continue;
            Vector3 push(0);
            int w = 0;
            for (std::size_t j = 0; j < n; ++j) {
                NavMeshAgent* b = agents_[j].get();
                if (j == i || !b || b->data_ != a->data_ || b->linkState_ == NavMeshAgent::LinkState::Waiting)
                    continue;
                if (b->avoidancePriority > a->avoidancePriority) continue;
                const float reach = a->radius + b->radius;
                Vector3 diff = nextPositions_[i] - nextPositions_[j];
                diff.y = 0;
                const float d2 = diff.x * diff.x + diff.z * diff.z;
                if (d2 >= reach * reach ||
                    std::abs(a->position_.y - b->position_.y) > (a->height + b->height) * 0.5f)
                    continue;
                const float dist = std::sqrt(d2);
                float d = dist;
                if (dist < 1e-4f) {
                    // Exactly on top of each other: part them sideways, by index so that both agree.
                    diff = i < j ? Vector3(1, 0, 0) : Vector3(-1, 0, 0);
                    d = 1.f;
                }
                // Share the push with agents that avoid too; take it all from those that do not.
                const bool shared = b->obstacleAvoidanceType != ObstacleAvoidanceType::NoObstacleAvoidance &&
                                    b->avoidancePriority == a->avoidancePriority;
                // Since diff / d has length 1, pen is the length of the push. Two avoiding agents
                // of equal priority with radii 0.5 at distance 0.8 overlap by 0.2, and each is
                // pushed 0.2 x 0.5 x 0.7 = 0.07; an agent that takes it all is pushed 0.14.
                const float pen = (reach - dist) * (shared ? 0.5f : 1.f) * 0.7f;
                push += diff * (pen / d);
                ++w;
            }
            if (w > 0) {
                // The mean rather than the sum, so that an agent in a crowd is not thrown far by
                // many pushes at once.
                nextPositions_[i] += push / static_cast<float>(w);
                any = true;
            }
        }
        if (!any) break;
    }
}

} // namespace engine
