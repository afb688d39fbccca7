#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

namespace ColorBlockRun {

// Keeps its object (a bot's name label) turned the way the main camera looks.
class RotateForwardCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> main;

    void Awake() override;
    void LateUpdate() override;
};

} // namespace ColorBlockRun
