/*
 * Carries scripted play through a run. Prepare parses the script, Begin applies the preferences
 * and the clock and moves the script into a runner, and Finish turns the runner's end state into
 * output and an exit code, so they must be called in that order. Without a script there is no
 * runner: Done and Failed stay false, while the other flags still work.
 */
#include "app/ScriptSession.h"

#include "app/GameReaders.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/window/DesktopInput.h"
#include "engine/testing/ScriptParser.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/testing/StateDump.h"
#include "engine/testing/UiScanner.h"

#include <fmt/format.h>

#include <cstdio>

namespace app {

using namespace engine;
using namespace engine::testing;

// Only a reference is kept, so the Options object must outlive the session.
ScriptSession::ScriptSession(const Options& options) : options_(options) {}

// Defined here because the header only forward-declares the types held by the unique_ptrs, and
// deleting them needs their full definitions.
ScriptSession::~ScriptSession() = default;

bool ScriptSession::Prepare() {
    const std::string& file = options_.scripted.script;
    if (file.empty()) return true;
    ScriptError error;
    if (ScriptParser::ParseFile(file, script_, error)) return true;
    std::fprintf(stderr, "%s\n", error.Format(file).c_str());
    return false;
}

void ScriptSession::Begin(World& world) {
    const ScriptOptions& o = options_.scripted;
    for (const PrefAssignment& p : o.prefs) {
        switch (p.type) {
        case PrefType::Int:
            Prefs::SetInt(p.key, p.intValue);
            break;
        case PrefType::Float:
            Prefs::SetFloat(p.key, p.floatValue);
            break;
        case PrefType::String:
            Prefs::SetString(p.key, p.stringValue);
            break;
        }
    }
    if (!o.prefs.empty()) Prefs::Save();
    if (o.now) world.wallClock().SetNowFollowingFrames(*o.now);
    if (o.script.empty()) return;
    // Headless there is no window to own the key map; the script's keys go through the same one.
    if (options_.headless) keyMap_ = std::make_unique<DesktopInput>(world.Get<InputSystem>());
    // The parsed script is moved out, so a second Begin would have none to run.
    runner_ = std::make_unique<ScriptRunner>(world, std::move(script_), MakeGameProbe());
}

bool ScriptSession::Done() const {
    return runner_ && (runner_->finished() || runner_->failed());
}

bool ScriptSession::Failed() const {
    return runner_ && runner_->failed();
}

int ScriptSession::Finish(World& world, int status) {
    // A runner that neither finished nor failed was cut short. It is marked as failed before the
    // dump is written, so the dump is given the final status. The limits count only when they are
    // 0 or more, and frames are tested before seconds.
    if (runner_ && !runner_->finished() && !runner_->failed()) {
        const TimeState& t = world.time();
        if (options_.frames >= 0 && t.frameCount >= options_.frames)
            runner_->Fail(fmt::format("the limit of {} frames came first", options_.frames));
        else if (options_.seconds >= 0 && t.unscaledTime >= options_.seconds)
            runner_->Fail(fmt::format("the limit of {:g} seconds came first", options_.seconds));
        else
            runner_->Fail("the game quit before the script ended");
    }
    if (options_.scripted.listUi) {
        const std::string list = UiScanner::ListUi();
        std::fwrite(list.data(), 1, list.size(), stdout);
        std::fflush(stdout);
    }
    if (!options_.scripted.dumpState.empty()) {
        // The runner's own probe is reused when there is one. The dump must come before the reset
        // below, because it is given a pointer to the runner's status.
        const GameProbe probe = runner_ ? runner_->probe() : MakeGameProbe();
        std::string error;
        if (!StateDump::Write(options_.scripted.dumpState,
                              StateDump::Text(probe, runner_ ? &runner_->status() : nullptr), error)) {
            std::fprintf(stderr, "ninefold: %s\n", error.c_str());
            // A failed write changes only a successful exit code; a failed script then overrides
            // either one.
            if (status == 0) status = 1;
        }
    }
    if (runner_ && runner_->failed()) {
        std::fprintf(stderr, "%s\n", runner_->ErrorMessage().c_str());
        status = kExitScriptFailed;
    }
    // Both are released while the World passed in still exists, rather than whenever the session
    // itself is destroyed.
    runner_.reset();
    keyMap_.reset();
    return status;
}

} // namespace app
