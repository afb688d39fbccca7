#pragma once
#include "app/Options.h"
#include "engine/testing/Script.h"

#include <memory>

namespace engine {
class DesktopInput;
class World;
namespace testing {
class ScriptRunner;
}
} // namespace engine

namespace app {

// The scripted-play side of a run (--script, --list-ui, --dump-state, --pref, --now). main() calls it at four
// points: before anything touches the data directory, once the World exists, before each frame, and after
// the quit path. Its messages go straight to the standard streams, so they show while the log is off.
class ScriptSession {
public:
    static constexpr int kExitScriptError = 2;
    static constexpr int kExitScriptFailed = 3;

    explicit ScriptSession(const Options& options);
    ~ScriptSession();

    // Reads and checks the script; false (with the message printed) when it does not parse.
    bool Prepare();
    // Before the game is set up: stores the --pref values, starts the --now clock, gives a headless run the
    // window's key map and starts the script.
    void Begin(engine::World& world);
    // True once the script has finished or failed: the run stops.
    bool Done() const;
    // True once an action has failed.
    bool Failed() const;
    // After the quit path: a script cut short fails, --list-ui prints, --dump-state is written. Returns the
    // exit code, given the run's own.
    int Finish(engine::World& world, int status);

private:
    const Options& options_;
    engine::testing::Script script_;
    std::unique_ptr<engine::DesktopInput> keyMap_;
    std::unique_ptr<engine::testing::ScriptRunner> runner_;
};

} // namespace app
