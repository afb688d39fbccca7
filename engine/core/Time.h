#pragma once

namespace engine {

// Frame timing. Inside FixedUpdate, deltaTime() is the fixed step.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float dt);
    static float time();         // game time since start (scaled)
    static double timeAsDouble();
    static float unscaledTime(); // real time since start as the frame clock counts it
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup();
    static float fixedTime();
    static float timeSinceLevelLoad();
    static float timeScale();
    static void SetTimeScale(float scale); // 0 allowed: no fixed steps, game-time waits hold
    static int frameCount();
    static float maximumDeltaTime();
    static bool inFixedTimeStep();
};

} // namespace engine
