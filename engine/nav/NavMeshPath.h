#pragma once
#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace engine {

enum class NavMeshPathStatus {
    PathComplete, // reaches the target
    PathPartial,  // ends at the reachable point nearest the target
    PathInvalid,  // no path
};

// A computed path as its corners, start and end included.
class NavMeshPath {
public:
    const std::vector<Vector3>& corners() const { return corners_; }
    NavMeshPathStatus status() const { return status_; }
    // Copies as many corners as fit; returns how many.
    int GetCornersNonAlloc(std::span<Vector3> out) const;
    void ClearCorners();
    // Sum of the segment lengths.
    float Length() const;

    // --- filled by the navigation system ---
    std::vector<Vector3>& mutableCorners() { return corners_; }
    void SetStatus(NavMeshPathStatus s) { status_ = s; }

private:
    std::vector<Vector3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

} // namespace engine
