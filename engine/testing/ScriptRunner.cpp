/*
 * Steps through a parsed script as a small state machine driven by one early hook per frame.
 * Advance hands the current action to Start in its first frame and to Continue in later ones; the
 * Next they return decides whether the following action runs in this same frame (Now), in the next
 * one (NextFrame), or not yet (Wait). index_ and started_ hold the place in the script, while
 * phase_, the start times and the two finger positions belong to the current action alone and are
 * set afresh for it. The first error stays in status_, and Advance does nothing from then on.
 */
#include "engine/testing/ScriptRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/WindowInput.h"
#include "engine/render/window/DesktopInput.h"
#include "engine/services/Services.h"
#include "engine/services/ads/SimulatedAdsService.h"
#include "engine/services/network/SimulatedNetworkService.h"
#include "engine/testing/AdCloseButton.h"
#include "engine/testing/UiScanner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

namespace engine::testing {
namespace {
// Tolerance in seconds for comparing summed frame times. Ten steps of 0.1 add up to
// 0.9999999999999999, which would miss a limit of 1.0 and cost the action one frame more.
constexpr double kEpsilon = 1e-9;
// Before the devices are read (and the window's events pumped), so that what an action queues lands this
// frame.
constexpr int kHookOrder = -2000;
// The press went to the simulated ad's close button: no finger to lift.
constexpr int kPhaseAdPressed = 3;

ScriptedInput& Fingers() {
    return InputSystem::Get().scripted();
}
} // namespace

ScriptRunner::ScriptRunner(World& world, Script script, GameProbe probe)
    : world_(world), script_(std::move(script)), probe_(std::move(probe)) {
    print = [](const std::string& text) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    };
    // The hook captures `this`, so the runner must stay at one address and take the hook away
    // before it dies.
    hook_ = world_.AddHook(FramePhase::EarlyUpdate, kHookOrder, [this] { Advance(); });
}

ScriptRunner::~ScriptRunner() {
    if (World::TryCurrent() == &world_) world_.RemoveHook(hook_); // a World that is gone took its hooks along
}

// A script that fails midway never sets done_, so whoever drives the run has to test failed() as
// well, or it would wait forever.
bool ScriptRunner::finished() const {
    return quit_ || (done_ && world_.time().frameCount > doneFrame_);
}

// Keeps the first error: a later call, such as a time limit hit after an action failed, changes
// nothing.
void ScriptRunner::Fail(std::string message) {
    if (failed()) return;
    status_.ok = false;
    status_.error = std::move(message);
}

std::string ScriptRunner::ErrorMessage() const {
    return ScriptError{status_.line, status_.error}.Format(script_.file);
}

double ScriptRunner::Elapsed() const {
    return world_.time().unscaledTime - startTime_;
}

void ScriptRunner::Advance() {
    if (done_ || failed()) return;
    while (index_ < script_.actions.size()) {
        const ScriptAction& a = script_.actions[index_];
        const Next next = started_ ? Continue(a) : Start(a);
        // Returning here leaves index_ and started_ alone, so a waiting action goes to Continue
        // next frame.
        if (next == Next::Wait || next == Next::Failed) return;
        started_ = false;
        ++index_;
        // Quit skips whatever follows it in the script: the index jumps to the end, the loop stops
        // and done_ is set below.
        if (a.op == ScriptOp::Quit) index_ = script_.actions.size();
        if (next == Next::NextFrame) break;
    }
    // Also reached after the break above, so a last action that lifts its finger in frame 200 sets
    // doneFrame_ to 200, and finished() turns true at frame 201, once that release has been
    // handled. An empty script gets here in its first frame.
    if (index_ >= script_.actions.size()) {
        done_ = true;
        doneFrame_ = world_.time().frameCount;
    }
}

ScriptRunner::Next ScriptRunner::Failure(std::string message) {
    Fail(std::move(message));
    return Next::Failed;
}

ScriptRunner::Next ScriptRunner::Start(const ScriptAction& a) {
    started_ = true;
    phase_ = 0;
    startFrame_ = world_.time().frameCount;
    startTime_ = world_.time().unscaledTime;
    // Set before the action does anything, so an error raised anywhere in it, or by Fail from
    // outside while it waits, carries its line.
    status_.line = a.line;
    status_.action = a.source;

    switch (a.op) {
    case ScriptOp::Wait:
        return a.seconds <= kEpsilon ? Next::Now : Next::Wait;
    case ScriptOp::WaitFrames:
        return a.frames == 0 ? Next::Now : Next::Wait;
    case ScriptOp::WaitFor:
        return WaitFor(a);
    case ScriptOp::WaitScene:
        // A name the build does not know can never load, so it fails at once instead of using up
        // the whole timeout.
        if (SceneManager::BuildIndexOf(a.text) < 0) return Failure("no scene named '" + a.text + "'");
        return WaitScene(a);
    case ScriptOp::Tap:
    case ScriptOp::Hold:
    case ScriptOp::Drag: {
        std::string why;
        if (AdCloseButton::Names(a.path.text())) {
            // The ad takes the press itself, as its overlay does in the window; no finger reaches the game.
            if (!AdCloseButton::Tap(why)) return Failure(why);
            phase_ = kPhaseAdPressed;
            return Next::Wait;
        }
        const GameObject* target = a.path.Find(why);
        return target ? Press(a, target, kFinger, 0) : Failure(why);
    }
    case ScriptOp::Stick: {
        std::string why = "the game has no on-screen stick";
        // The probe may fill in its own reason through `why`; the text above stands when the game
        // supplies no stick callback.
        const StickTarget stick = probe_.stick ? probe_.stick(why) : StickTarget{};
        if (!stick.area) return Failure("no stick to hold: " + why);
        return Press(a, stick.area, kStickFinger, stick.radius);
    }
    case ScriptOp::Key:
        Key(KeyCodeFromName(a.text), true);
        // Waiting even for a zero hold puts the key up in a later frame than the key down, so the
        // game sees both.
        return Next::Wait;
    default:
        return Instant(a);
    }
}

// Shared by tap, hold, drag and stick. Reachable puts the target's press point into from_ or says
// why it cannot be pressed; to_ equals from_ unless the action moves the finger. Only the touch
// down is queued here; moves and the release come from Continue, which is why this returns Wait.
ScriptRunner::Next ScriptRunner::Press(const ScriptAction& a, const GameObject* target, int finger,
                                       float radius) {
    std::string why;
    if (!UiScanner::Reachable(target, from_, &why)) return Failure(why);
    to_ = from_;
    if (a.op == ScriptOp::Drag) {
        const Vector2 s = UiScanner::ReferenceScale();
        // Script distances are in reference units: with a scale of 2, a dx of 100 moves the finger
        // 200 pixels.
        to_ = from_ + Vector2(static_cast<float>(a.dx) * s.x, static_cast<float>(a.dy) * s.y);
    } else if (a.op == ScriptOp::Stick) {
        // Stick values are fractions of the radius: dx 0.5 with a radius of 80 pixels puts the
        // finger 40 pixels to the right.
        to_ = from_ + Vector2(static_cast<float>(a.dx), static_cast<float>(a.dy)) * radius;
    }
    Fingers().TouchDown(finger, from_);
    phase_ = 1;
    return Next::Wait;
}

ScriptRunner::Next ScriptRunner::Continue(const ScriptAction& a) {
    switch (a.op) {
    case ScriptOp::Wait:
        return Elapsed() + kEpsilon >= a.seconds ? Next::Now : Next::Wait;
    case ScriptOp::WaitFrames:
        // Counted from the starting frame: `wait-frames 3` begun in frame 100 ends in frame 103.
        return world_.time().frameCount - startFrame_ >= a.frames ? Next::Now : Next::Wait;
    case ScriptOp::WaitFor:
        return WaitFor(a);
    case ScriptOp::WaitScene:
        return WaitScene(a);
    case ScriptOp::Tap:
    case ScriptOp::Hold:
        // Runs at the earliest one frame after the press, so even a zero-second tap has its down
        // and up in separate frames.
        if (Elapsed() + kEpsilon < a.seconds) return Next::Wait;
        if (phase_ != kPhaseAdPressed) Fingers().TouchUp(kFinger);
        return Next::NextFrame;
    case ScriptOp::Drag:
        if (phase_ == kPhaseAdPressed) return Next::NextFrame;
        if (phase_ == 1) {
            // Share of the way covered, from 0 to 1: 0.25 s into a 0.5 s drag gives 0.5, the
            // midpoint. A long frame is capped at 1 so the finger never overshoots, and a zero
            // duration jumps straight to the end.
            const double p = a.seconds > 0 ? std::min(1.0, Elapsed() / a.seconds) : 1.0;
            Fingers().TouchMove(kFinger, from_ + (to_ - from_) * static_cast<float>(p));
            // The release waits for the next frame, so the game sees the finger resting at its end
            // point before it lifts.
            if (p + kEpsilon >= 1.0) phase_ = 2;
            return Next::Wait;
        }
        Fingers().TouchUp(kFinger);
        return Next::NextFrame;
    case ScriptOp::Stick:
        // The finger reaches its place in the frame after it went down; the hold counts from there.
        if (phase_ == 1) {
            Fingers().TouchMove(kStickFinger, to_);
            startTime_ = world_.time().unscaledTime;
            phase_ = 2;
            return Next::Wait;
        }
        if (Elapsed() + kEpsilon < a.seconds) return Next::Wait;
        Fingers().TouchUp(kStickFinger);
        return Next::NextFrame;
    case ScriptOp::Key:
        if (Elapsed() + kEpsilon < a.seconds) return Next::Wait;
        // Looks the key up from the same text as the press did, so the two always match.
        Key(KeyCodeFromName(a.text), false);
        return Next::NextFrame;
    default:
        return Next::Now;
    }
}

// Called from Start and then each frame from Continue. The condition is tested before the clock,
// so a target that appears in the very frame of the deadline still passes, and a timeout of zero
// still gets one look.
ScriptRunner::Next ScriptRunner::WaitFor(const ScriptAction& a) {
    if (AdCloseButton::Names(a.path.text())) {
        std::string why;
        if (AdCloseButton::Reachable()) return Next::Now;
        if (Elapsed() + kEpsilon < a.seconds) return Next::Wait;
        AdCloseButton::Reachable(&why);
        return Failure(fmt::format("'{}' is not on after {:g} s: {}", a.path.text(), a.seconds, why));
    }
    a.path.FindAll(found_);
    Vector2 centre;
    if (found_.size() == 1 && UiScanner::Reachable(found_.front(), centre)) return Next::Now;
    std::string why;
    if (found_.size() > 1) { // ambiguous now: waiting will not help
        // Called only for its message; the match itself is not used.
        a.path.Find(why);
        return Failure(why);
    }
    if (Elapsed() + kEpsilon < a.seconds) return Next::Wait;
    if (found_.empty())
        why = "no object at '" + a.path.text() + "'";
    else
        UiScanner::Reachable(found_.front(), centre, &why);
    return Failure(fmt::format("'{}' is not on after {:g} s: {}", a.path.text(), a.seconds, why));
}

// Like WaitFor, tests before it looks at the clock; on timeout the error lists the scenes that are
// loaded, which shows where the game got to.
ScriptRunner::Next ScriptRunner::WaitScene(const ScriptAction& a) {
    if (SceneManager::IsSceneLoaded(a.text)) return Next::Now;
    if (Elapsed() + kEpsilon < a.seconds) return Next::Wait;
    std::string loaded;
    for (int h : world_.loadedScenes())
        if (const World::SceneData* s = world_.scene(h)) loaded += (loaded.empty() ? "" : ", ") + s->name;
    return Failure(fmt::format("scene '{}' is not loaded after {:g} s (loaded: {})", a.text, a.seconds,
                               loaded.empty() ? "none" : loaded));
}

// Actions that end in the frame they start. They return Now or Failed, never Wait, so Continue
// does not see them.
ScriptRunner::Next ScriptRunner::Instant(const ScriptAction& a) {
    switch (a.op) {
    case ScriptOp::Network: {
        auto* net = Services::As<SimulatedNetworkService>();
        if (!net) return Failure("the network is not the simulated one");
        net->SetReachability(a.on ? NetworkReachability::ReachableViaLocalAreaNetwork
                                  : NetworkReachability::NotReachable);
        return Next::Now;
    }
    case ScriptOp::AdsNext: {
        auto* ads = Services::As<SimulatedAdsService>();
        if (!ads) return Failure("the ad service is not the simulated one");
        // Any word other than "fail" and "no-reward" counts as a reward, so the parser has to
        // reject unknown ones.
        ads->SetNextShowOutcome(a.text == "fail"        ? AdShowOutcome::Fail
                                : a.text == "no-reward" ? AdShowOutcome::NoReward
                                                        : AdShowOutcome::Reward);
        return Next::Now;
    }
    case ScriptOp::Clock:
        world_.wallClock().Advance(a.seconds);
        return Next::Now;
    case ScriptOp::ListUi:
        if (print) print(UiScanner::ListUi());
        return Next::Now;
    case ScriptOp::Dump: {
        std::string error;
        // Passes status_ along, so the dump names this dump action and its line as the script's
        // current position.
        if (!StateDump::Write(a.text, StateDump::Text(probe_, &status_), error)) return Failure(error);
        return Next::Now;
    }
    case ScriptOp::Quit:
        world_.RequestQuit();
        // Makes finished() true at once, without the closing frame.
        quit_ = true;
        return Next::Now;
    default:
        return Next::Now;
    }
}

void ScriptRunner::Key(KeyCode key, bool down) {
    if (DesktopInput* map = DesktopInput::Current())
        map->Key(key, down);
    else
        InputSystem::Get().window().OnKey(key, down);
}

} // namespace engine::testing
