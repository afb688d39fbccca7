/*
 * Copies, clears and measures the corner list of a path; clearing also resets the status to
 * invalid, so the two stay in step.
 */
#include "engine/nav/NavMeshPath.h"

#include <algorithm>

namespace engine {

int NavMeshPath::GetCornersNonAlloc(std::span<Vector3> out) const {
    const std::size_t n = std::min(out.size(), corners_.size());
    std::copy_n(corners_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void NavMeshPath::ClearCorners() {
    corners_.clear();
    status_ = NavMeshPathStatus::PathInvalid;
}

float NavMeshPath::Length() const {
    float len = 0;
    // Starts at the second corner, so none or one gives 0.
    for (std::size_t i = 1; i < corners_.size(); ++i)
        len += Distance(corners_[i - 1], corners_[i]);
    return len;
}

} // namespace engine
