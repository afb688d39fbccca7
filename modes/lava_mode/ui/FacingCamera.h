#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
}

namespace lava_mode::LavaMode {

// Keeps a label turned the way the main camera looks.
class FacingCamera : public engine::Behaviour {
public:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> _mainCamera;
};

} // namespace lava_mode::LavaMode
