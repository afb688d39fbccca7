/*
 * Turns its object to match the camera found at Start; without one the rotation stays unchanged.
 */
#include "modes/Toilet_war/UI/FowrdCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Toilet_war {

void FowrdCamera::Start() {
    main = engine::Camera::main();
}

void FowrdCamera::LateUpdate() {
    if (main) transform()->SetRotation(main->transform()->rotation());
}

} // namespace Toilet_war
