/*
 * Screen figures are read from Screen on each call, so they follow its changes, whereas the
 * application id is copied into `profile` once, at construction.
 */
#include "engine/services/device/SimulatedDeviceService.h"

#include "engine/core/Application.h"
#include "engine/core/Screen.h"

namespace engine {

SimulatedDeviceService::SimulatedDeviceService() {
    profile.applicationId = Application::identifier();
}

int SimulatedDeviceService::screenWidth() const {
    return Screen::width();
}
int SimulatedDeviceService::screenHeight() const {
    return Screen::height();
}
float SimulatedDeviceService::dpi() const {
    return Screen::dpi();
}
float SimulatedDeviceService::density() const {
    return Screen::dpi() / 160.f;
}

} // namespace engine
