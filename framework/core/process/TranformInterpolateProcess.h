#pragma once
#include "framework/core/process/Process.h"

#include "engine/core/Transform.h"

namespace framework {

// Moves a transform's world position from start to end at `speed` units per second.
class TranformInterpolateProcess : public Process {
public:
    void SetInfo(engine::Transform* transform, const engine::Vector3& startPosition,
                 const engine::Vector3& endPosition, float speed);

    void Update(float dt) override;
    void Pause(bool) override {}
    void OnBegin() override {}
    void OnTerminate() override {}

    engine::Ref<engine::Transform> transform;
    engine::Vector3 startPosition{0, 0, 0};
    engine::Vector3 endPosition{0, 0, 0};
    float speed = 0.f;
    float journeyLength = 0.f;
    float timer = 0.f;
};

} // namespace framework
