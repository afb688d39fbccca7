/*
 * Turns the command line into an Options value, reading the flags from left to right and handing
 * those it does not know to ParseScriptFlag. Parsing stops at the first bad flag, so on failure
 * the options may be partly filled. What depends on several flags, or on a flag being absent, is
 * settled after the loop. A flag given twice keeps its last value, except --pref, which collects.
 */
#include "app/Options.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace app {
namespace {
// Plain decimal only: from_chars takes no hex, no blanks and no locale; "nan" and "inf" are refused.
template <class T> bool ParseNumber(std::string_view s, T& out) {
    // Parsed into a local first, so a refused number leaves the caller's value as it was.
    T value{};
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be used up: "12x" stops at the x and is refused, and so are an empty
    // text and a number too large for the type.
    if (ec != std::errc() || p != s.data() + s.size()) return false;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return false;
    out = value;
    return true;
}
} // namespace

std::string DefaultDataDir() {
    // A variable that is set but empty counts as unset. The order is the XDG folder, then the home
    // folder, then a folder relative to the current one.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/ninefold";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/ninefold";
    return ".ninefold";
}

bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
    // The default goes in before the loop, so a --data-dir found there replaces it.
    o.dataDir = DefaultDataDir();
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Takes the next argument and moves the loop's index past it, so it may be called only
        // once per flag. The text is a view into argv and is copied wherever it is kept. Callers
        // that set a message of their own on failure replace the one written here.
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string_view v;
        // Help does not end the parsing: later flags are still checked, and a bad one still fails
        // the call.
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--realtime") o.realtime = true;
        else if (a == "--frames") {
            // Negative counts are refused because the field's default of -1 stands for no limit; 0
            // is accepted. In the return, the comma operator stores the message first and then
            // yields false.
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0) return error = "--frames needs a whole number", false;
        } else if (a == "--seconds") {
            if (!value(v) || !ParseNumber(v, o.seconds) || o.seconds < 0) return error = "--seconds needs a number", false;
        } else if (a == "--scene") {
            if (!value(v)) return false;
            o.scene = std::string(v);
        } else if (a == "--chase-map") {
            if (!value(v) || !ParseNumber(v, o.chaseMap) || o.chaseMap < 1 || o.chaseMap > 5)
                return error = "--chase-map needs a map number from 1 to 5", false;
        } else if (a == "--seed") {
            // The seed is an unsigned 32-bit number, so "-1" and 4294967296 are both refused.
            if (!value(v) || !ParseNumber(v, o.seed)) return error = "--seed needs a whole number", false;
            // Recorded separately because 0 is a valid seed and could not be told from a missing
            // flag by its value.
            o.seedSet = true;
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return error = "--screenshot needs a file name", false;
            o.screenshot = std::string(v);
        } else if (a == "--window") {
            std::size_t x = 0;
            // The text is split at the first x: "540x960" gives 540 and 960, while "540x960x2"
            // fails because "960x2" is not a number. The search must come before the substr calls
            // that use its result.
            if (!value(v) || (x = v.find('x')) == std::string_view::npos ||
                !ParseNumber(v.substr(0, x), o.windowWidth) || !ParseNumber(v.substr(x + 1), o.windowHeight) ||
                o.windowWidth < 64 || o.windowHeight < 64 || o.windowWidth > 8192 || o.windowHeight > 8192)
                return error = "--window needs a size like 540x960", false;
        } else if (a == "--data-dir") {
            if (!value(v)) return false;
            o.dataDir = std::string(v);
        } else if (const int taken = ParseScriptFlag(a, value, o.scripted, error); taken < 0) {
            // A negative answer means that ParseScriptFlag knew the flag but refused its value,
            // and error already says why. Zero falls to the unknown-flag branch below, and a
            // positive answer needs nothing more.
            return false;
        } else if (taken == 0) {
            error = "unknown flag " + std::string(a);
            return false;
        }
    }
    // Tested after the loop, so the two flags clash in whichever order they are given.
    if (!o.screenshot.empty() && o.headless) return error = "--screenshot needs a window (drop --headless)", false;
    // The steady clock's tick count is cut to its low 32 bits, which is enough to vary the seed
    // between runs.
    if (!o.seedSet)
        o.seed = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return true;
}

std::string HelpText() {
    // The sizes, ranges and defaults in this text are typed by hand, so change them together with
    // ParseOptions and the defaults in Options.
    return R"(Usage: ninefold [flags]

Opens a portrait window (resizable; the UI scales from 1080x1920) and plays on the real clock.

Flags:
  --headless        run without a window; the fixed-step clock runs as fast as the machine allows
  --realtime        with --headless: hold the real clock at the target frame rate
  --frames N        stop after N frames
  --seconds S       stop after S seconds of (unscaled) game clock
  --scene NAME      start in the named scene instead of the boot scene; the scene of a mode with one
                    scene boots, then enters the mode as its card does; a mode's map loads alone
  --chase-map N     boot to the hub, then start a chase round on map N (TTH_MapN) with the first three
                    unlocked monsters
  --seed N          seed the shared random source (default: from the clock)
  --data-dir DIR    where saves live (default: $XDG_DATA_HOME/ninefold)
  --window WxH      window size in pixels (default 540x960)
  --screenshot FILE save the frame at --seconds S (default 0; with --script: once the script has ended)
                    as a PNG and exit; the clock then runs in fixed steps, so the same seed gives the same
                    picture (without a display: xvfb-run -a ninefold ...)
  --help            this text, with the scene names
)" + ScriptHelpText() +
           R"(
Controls (the keyboard and mouse stand in for touches):
  W A S D / arrows  the on-screen stick (move)
  mouse drag        look / turn the camera (drag on the free screen area)
  left click        a touch: buttons, toggles, cards, scroll views
  right click       a second finger
  Space             jump            E      interact
  Shift             sprint          F      kick
  Q                 push            hold a key to hold its on-screen button (jetpack, boosters)
  F12               save a screenshot in <data dir>/screenshots
)";
}

} // namespace app
