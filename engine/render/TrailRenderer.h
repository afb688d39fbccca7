#pragma once
#include "engine/render/Renderer.h"

#include <deque>

namespace engine {

// A strip left behind a moving object: points older than `time` seconds fade out and go.
class TrailRenderer : public Renderer {
public:
    TrailRenderer();

    float time = 1.f;
    float minVertexDistance = 0.1f;
    float startWidth = 0.2f, endWidth = 0.f;
    Color startColor = Color::white(), endColor{1, 1, 1, 0};
    bool emitting = true;

    // Removes every point.
    void Clear();
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const { return points_.at(static_cast<std::size_t>(index)).position; }

    void Collect(CameraView& view, const CameraContext& camera) override;
    bool simulates() const override { return true; }
    void Simulate(float deltaTime, float unscaledDeltaTime) override;

protected:
    void InternalEnable() override;

private:
    struct Point {
        Vector3 position;
        float age;
    };
    std::deque<Point> points_;
    std::vector<Vector3> scratchPositions_;
    std::vector<float> scratchT_;
};

} // namespace engine
