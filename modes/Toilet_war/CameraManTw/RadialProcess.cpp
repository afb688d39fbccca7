/*
 * Counts an arc down from 360 degrees while filling is on, shows it through the material and runs
 * the action at the end.
 */
#include "modes/Toilet_war/CameraManTw/RadialProcess.h"

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace Toilet_war {

void RadialProcess::Init() {
    isFill_ = false;
    speed = 700;
    ResetProcess();
}

void RadialProcess::ResetProcess() {
    angle = 360;
    SetArc(angle);
}

void RadialProcess::Update() {
    if (!isFill_) return;
    // A full ring takes 360 / 700, about 0.51 s.
    angle -= speed * engine::Time::deltaTime();
    SetArc(angle);
    if (angle <= 0) {
        // Cleared first, so an action that turns filling on again is not overruled.
        isFill_ = false;
        if (action) action();
    }
}

void RadialProcess::SetArc(float degrees) {
    if (spriteRenderer)
        if (engine::Material* m = spriteRenderer->material()) m->SetFloat(name, degrees);
}

} // namespace Toilet_war
