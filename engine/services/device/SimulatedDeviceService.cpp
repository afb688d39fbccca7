#include "engine/services/device/SimulatedDeviceService.h"

#include "engine/core/Application.h"

namespace engine {

SimulatedDeviceService::SimulatedDeviceService() { profile.applicationId = Application::identifier(); }

} // namespace engine
