#pragma once
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/testing/GameProbe.h"
#include "engine/testing/Script.h"
#include "engine/testing/StateDump.h"

#include <functional>
#include <vector>
#include <string>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace engine::testing {

// Plays a script inside the frame loop, whoever drives it (the game binary, a window, a test harness).
// Each frame, before the devices are read, it carries on with the current action; an action starts in the
// frame the previous one ended, or in the next one when the previous one's last input still has to land
// (a release, a key up). Time is the frame clock's unscaled time. Fingers go through the scripted input
// source and the event system's hit tests, exactly as a player's would; keys go through the window's key map
// (DesktopInput) when there is one, else straight to the input module's window source.
//
// Once the last action has ended, one more frame runs and the script is finished. A failing action stops the
// script where it is; `quit` asks the World to quit.
class ScriptRunner {
public:
    // Finger ids of the script's taps and drags and of its stick, clear of the window's own fingers.
    static constexpr int kFinger = 30, kStickFinger = 31;

    ScriptRunner(World& world, Script script, GameProbe probe = {});
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Every action has ended and the closing frame has run (or `quit` ran).
    bool finished() const;
    bool failed() const { return !status_.ok; }
    // Stops the script with an error on the current line (the binary's frame or time limit).
    void Fail(std::string message);
    const ScriptStatus& status() const { return status_; }
    // "FILE:LINE: error" for a failed script.
    std::string ErrorMessage() const;
    const GameProbe& probe() const { return probe_; }

    // Where `list-ui` prints (standard output unless set).
    std::function<void(const std::string&)> print;

private:
    enum class Next { Now, NextFrame, Wait, Failed };

    void Advance();
    Next Start(const ScriptAction& a);
    Next Continue(const ScriptAction& a);
    Next Failure(std::string message);
    // `radius`: screen pixels per stick unit (the stick only).
    Next Press(const ScriptAction& a, const GameObject* target, int finger, float radius);
    Next WaitFor(const ScriptAction& a);
    Next WaitScene(const ScriptAction& a);
    Next Instant(const ScriptAction& a);
    void Key(KeyCode key, bool down);
    double Elapsed() const;

    World& world_;
    Script script_;
    GameProbe probe_;
    ScriptStatus status_;
    int hook_ = 0;
    std::size_t index_ = 0;
    bool startNextFrame_ = false; // the previous action's last input lands this frame
    bool done_ = false;
    bool quit_ = false; // finished at once: the quit path ends the run
    int doneFrame_ = 0;

    // The current action's progress.
    bool started_ = false;
    int phase_ = 0;
    int startFrame_ = 0;
    double startTime_ = 0;
    Vector2 from_{0, 0}, to_{0, 0};
    std::vector<GameObject*> found_; // wait-for's matches, kept to spare an allocation each frame
};

} // namespace engine::testing
