/*
 * Turns its object to match the camera's view direction in LateUpdate, once the frame's Update
 * calls have run.
 */
#include "modes/lava_mode/ui/FacingCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace lava_mode::LavaMode {

void FacingCamera::Start() {
    _mainCamera = engine::Camera::main();
}

void FacingCamera::LateUpdate() {
    if (!_mainCamera) return;
    const engine::Transform* eye = _mainCamera->transform();
    // Looking along the camera's forward, not at its position, keeps all labels parallel to the
    // screen.
    transform()->LookAt(transform()->position() + eye->forward(), eye->up());
}

} // namespace lava_mode::LavaMode
