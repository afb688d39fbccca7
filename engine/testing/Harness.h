#pragma once
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine::testing {

// A folder under the system temp dir that is removed with everything in it when this goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

struct HarnessOptions {
    double frameStep = 1.0 / 60.0; // real seconds each frame covers
    float fixedDeltaTime = 0.02f;
    std::string dataDir;
    std::uint32_t seed = 1;
    bool logOutput = false; // the capture buffer records either way
};

// A World on the fixed-step clock for tests: step frames, load scenes, read the log, move the wall clock.
class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    World& world() { return world_; }
    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of real (unscaled) time have passed.
    void StepSeconds(double seconds);
    // Steps until pred() holds; false if it did not within maxFrames.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 100000);

    void SetBuildTable(std::vector<SceneBuildEntry> table);
    // Requests the load and steps one frame so that it is carried out.
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    const std::vector<LogLine>& Logs() const { return Debug::Captured(); }
    bool Logged(std::string_view needle, LogLevel level = LogLevel::Log) const;
    int CountLogged(std::string_view needle) const;
    void ClearLogs() { Debug::ClearCaptured(); }

    void AdvanceWallClock(double seconds) { world_.wallClock().Advance(seconds); }

private:
    static WorldOptions MakeOptions(const HarnessOptions& o);
    // Clears the capture buffer and sets console output before the World exists; restores it after.
    struct LogScope {
        bool previous;
        explicit LogScope(bool output);
        ~LogScope();
    };
    LogScope log_;
    World world_;
};

} // namespace engine::testing
