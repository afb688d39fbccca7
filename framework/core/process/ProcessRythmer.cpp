/*
 * Steps the process manager from the frame clock while useFrameClock is set.
 */
#include "framework/core/process/ProcessRythmer.h"

#include "engine/core/Time.h"

namespace framework {

void ProcessRythmer::Update() {
    if (useFrameClock) processManager.UpdateProcesses(engine::Time::deltaTime());
}

} // namespace framework
