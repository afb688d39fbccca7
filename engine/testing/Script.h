#pragma once
#include "engine/testing/UiPath.h"

#include <string>
#include <vector>

namespace engine::testing {

enum class ScriptOp {
    Wait,       // seconds
    WaitFrames, // frames
    WaitFor,    // path, seconds = timeout
    WaitScene,  // text = scene name, seconds = timeout
    Tap,        // path
    Hold,       // path, seconds
    Drag,       // path, dx, dy (reference pixels), seconds
    Stick,      // dx, dy (ring radii), seconds
    Key,        // text = key name, seconds (0: one frame)
    Network,    // on
    AdsNext,    // text = "reward", "no-reward" or "fail"
    Clock,      // seconds (may be negative)
    ListUi,
    Dump, // text = file name
    Quit
};

// One line of a play script, checked and ready to run.
struct ScriptAction {
    ScriptOp op = ScriptOp::Wait;
    int line = 0;       // 1-based line in the file
    std::string source; // the line as written, without its comment
    UiPath path;
    std::string text;
    double seconds = 0;
    double dx = 0, dy = 0;
    long frames = 0;
    bool on = false;
};

struct Script {
    std::string file; // as given; only used in messages
    std::vector<ScriptAction> actions;
};

struct ScriptError {
    int line = 0; // 0: not tied to a line (the file could not be read)
    std::string message;

    // "FILE:LINE: message", as the command line prints it.
    std::string Format(const std::string& file) const {
        return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
    }
};

} // namespace engine::testing
