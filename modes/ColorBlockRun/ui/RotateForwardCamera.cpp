/*
 * Copies the main camera's forward direction to this object in LateUpdate, looking the camera up
 * again whenever the reference is empty.
 */
#include "modes/ColorBlockRun/ui/RotateForwardCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace ColorBlockRun {

void RotateForwardCamera::Awake() {
    main = engine::Camera::main();
}

void RotateForwardCamera::LateUpdate() {
    if (!main) main = engine::Camera::main();
    if (main) transform()->SetForward(main->transform()->forward());
}

} // namespace ColorBlockRun
