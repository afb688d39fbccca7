#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

namespace Toilet_war {

// Keeps its object facing the screen: its forward axis follows the main camera's.
class FowrdCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> main;

    void Start() override;
    void LateUpdate() override;
};

} // namespace Toilet_war
