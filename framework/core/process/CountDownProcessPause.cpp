/*
 * Skips the countdown step while paused on iOS, so count and timer stay put.
 */
#include "framework/core/process/CountDownProcessPause.h"

#include "engine/core/Application.h"

namespace framework {

void CountDownProcessPause::Update(float dt) {
    if (isPaused && engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) return;
    Tick(dt);
}

} // namespace framework
