#pragma once
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

// A camera-facing strip through a list of points, widening and changing colour from start to end.
class LineRenderer : public Renderer {
public:
    LineRenderer();

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::white(), endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int n) { positions_.resize(static_cast<std::size_t>(std::max(0, n))); }
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& ps) { positions_ = ps; }
    void SetWidth(float w) { startWidth = endWidth = w; }
    void SetColors(const Color& a, const Color& b) { startColor = a, endColor = b; }

    void Collect(CameraView& view, const CameraContext& camera) override;

private:
    std::vector<Vector3> positions_;
    std::vector<Vector3> scratch_;
};

// Builds a camera-facing strip through `points` into `view` (shared by lines and trails).
void BuildStrip(CameraView& view, const CameraContext& camera, const Vector3* points, const float* t, int count,
                float startWidth, float endWidth, const Color& startColor, const Color& endColor,
                const Material& material, int sortingOrder);

} // namespace engine
