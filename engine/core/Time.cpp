/*
 * Serves timing queries from the current World's clock state, narrowing times to float except in
 * the AsDouble forms. Without a World the getters read a default TimeState, while the two setters
 * need a current World.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {
namespace {
const TimeState kNoWorld{};
const TimeState& T() { return World::TryCurrent() ? World::Current().time() : kNoWorld; }
} // namespace

float Time::deltaTime() { return static_cast<float>(T().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
float Time::fixedDeltaTime() { return static_cast<float>(T().fixedDeltaTime); }
// A zero or negative step is ignored and the old one stays.
void Time::SetFixedDeltaTime(float dt) {
    if (dt > 0) World::Current().time().fixedDeltaTime = dt;
}
float Time::time() { return static_cast<float>(T().time); }
double Time::timeAsDouble() { return T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(T().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
// Subtracts before narrowing, so the difference isn't taken between two rounded floats.
float Time::timeSinceLevelLoad() { return static_cast<float>(T().time - T().levelLoadTime); }
float Time::timeScale() { return static_cast<float>(T().timeScale); }
// Negative scales become 0; unlike the fixed step, 0 itself is accepted.
void Time::SetTimeScale(float s) { World::Current().time().timeScale = s < 0 ? 0 : s; }
int Time::frameCount() { return T().frameCount; }
float Time::maximumDeltaTime() { return static_cast<float>(T().maximumDeltaTime); }
bool Time::inFixedTimeStep() { return T().inFixedStep; }

} // namespace engine
