#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/OffMeshLinkData.h"

#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <memory>

class dtPathCorridor;
class dtLocalBoundary;

namespace engine {

class NavMeshData;
class NavMeshSystem;

enum class ObstacleAvoidanceType {
    NoObstacleAvoidance,
    LowQualityObstacleAvoidance,
    MedQualityObstacleAvoidance,
    GoodQualityObstacleAvoidance,
    HighQualityObstacleAvoidance,
};

// Walks its object over the baked mesh. Enabling seats it at the mesh point nearest its transform; each
// frame (after Update and routines) it steers along its path, avoids other agents when asked, and moves
// and turns its transform. Calls that need a seated agent log an error and do nothing when it is
// disabled or off the mesh.
class NavMeshAgent : public SwitchableComponent {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    float speed = 3.5f;
    float angularSpeed = 120.f; // degrees per second
    float acceleration = 8.f;
    float stoppingDistance = 0.f;
    bool autoBraking = true;
    float radius = 0.5f;
    float height = 2.f;
    float baseOffset = 0.f; // the object's pivot above the mesh
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    int avoidancePriority = 50; // lower is more important; agents ignore less important ones
    bool autoTraverseOffMeshLink = true;
    bool updatePosition = true;
    bool updateRotation = true;
    int areaMask = -1;

    bool isOnNavMesh() const;
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; } // paths are computed at once
    NavMeshPathStatus pathStatus() const { return status_; }
    float remainingDistance() const;
    // The (mesh-projected) target; the agent's own position without a path; infinity off the mesh.
    Vector3 destination() const;
    bool SetDestination(const Vector3& target);
    bool isStopped() const;
    void SetIsStopped(bool stopped);
    Vector3 velocity() const { return velocity_; }
    void SetVelocity(const Vector3& v);
    Vector3 desiredVelocity() const { return desiredVelocity_; }
    Vector3 nextPosition() const { return position_; }
    Vector3 steeringTarget() const { return steeringTarget_; }
    void ResetPath();
    // Places the agent at the mesh point nearest `position` and drops its path. False when none is near.
    bool Warp(const Vector3& position);
    // Moves by `offset` along the mesh surface (no path needed).
    void Move(const Vector3& offset);
    bool CalculatePath(const Vector3& target, NavMeshPath& path) const;
    NavMeshPath path() const;

    bool isOnOffMeshLink() const { return linkState_ != LinkState::None; }
    OffMeshLinkData currentOffMeshLinkData() const { return isOnOffMeshLink() ? link_ : OffMeshLinkData{}; }
    // Ends the crossing now: the agent stands at the link's far end and goes on along its path.
    void CompleteOffMeshLink();

protected:
    void InternalEnable() override;
    void InternalDisable() override;

private:
    friend class NavMeshSystem;
    enum class LinkState { None, Crossing, Waiting };

    bool Usable(const char* operation) const;
    bool Seat(const Vector3& at, bool logFailure);
    void LeaveMesh();
    void ClearPath();
    const dtQueryFilter& filter() const;
    void WriteTransform(const Vector3& facing, float dt);
    void SyncFromTransform();
    void Steer();
    void Integrate(float dt);
    void Advance(const Vector3& nextPos, float dt);
    void CrossLink(float dt);
    void FinishLink();
    void Replan();

    NavMeshSystem* system_ = nullptr;
    NavMeshData* data_ = nullptr; // the mesh it stands on (owned by the system)
    std::unique_ptr<dtPathCorridor> corridor_;
    std::unique_ptr<dtLocalBoundary> boundary_;
    mutable dtQueryFilter filter_;
    mutable int filterMask_ = 0;
    mutable int filterVersion_ = -1;
    int registeredIndex_ = -1;
    int linkVersion_ = 0;

    Vector3 position_{0, 0, 0};
    Vector3 velocity_{0, 0, 0};
    Vector3 desiredVelocity_{0, 0, 0};
    Vector3 steeringTarget_{0, 0, 0};
    Vector3 boundaryCenter_{0, 0, 0};
    bool hasPath_ = false;
    bool isStopped_ = false;
    bool avoidedThisFrame_ = false;
    bool endInView_ = false;  // the last corner found this frame is the path's end
    float distanceToEnd_ = 0; // along the corners found, valid with endInView_
    NavMeshPathStatus status_ = NavMeshPathStatus::PathComplete;

    LinkState linkState_ = LinkState::None;
    OffMeshLinkData link_;
    dtPolyRef linkFromPoly_ = 0;
    bool linkPastStart_ = false;

    Vector3 writtenPosition_{0, 0, 0};
    std::uint64_t writtenStamp_ = 0;
    mutable int remainingFrame_ = -1;
    mutable float remaining_ = 0;
};

} // namespace engine
