/*
 * Collects the follow spots and hands out the first one that has no cameraManAI yet.
 */
#include "shell/datas/CameramanPoints.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace shell::BuildConstants {

using Toilet_war::CameraManTw::TWPoint;

void CameramanPoints::GetPointInfo() {
    points.clear();
    for (TWPoint* p : GetComponentsInChildren<TWPoint>(true))
        points.emplace_back(p);
}

int CameramanPoints::GetIDMax() const {
    // Empty references are skipped, not counted as free.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i] && !points[i]->cameraManAI) return static_cast<int>(i);
    return 0;
}

TWPoint* CameramanPoints::GetPoint() const {
    if (points.empty()) {
        engine::Debug::LogError("CameramanPoints.GetPoint: no spots are authored on {0}", name());
        return nullptr;
    }
    // When every spot is taken the index is 0, so the caller gets the first spot again.
    return points[GetIDMax()].get();
}

} // namespace shell::BuildConstants
