#pragma once
#include "engine/testing/UiScanner.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine::testing {

// The close button of the simulated full-screen ad, for scripts: it is drawn by the window over the game,
// not a scene object, so it goes by a path of its own. It is listed while a full-screen ad shows ("off"
// while the countdown runs) and takes taps like a button, closing the ad as the player's click would.
class AdCloseButton {
public:
    static constexpr std::string_view kPath = "Advertisement/BtnClose";

    static bool Names(std::string_view path) { return path == kPath; }
    // The button as --list-ui shows it; nothing while no full-screen ad shows.
    static std::optional<UiScanner::Control> Control();
    // Whether a tap would close the ad now; `why` says what stops it (no ad, the countdown).
    static bool Reachable(std::string* why = nullptr);
    // Closes the ad; false with `why` when the button is not there or still counting down.
    static bool Tap(std::string& why);
};

} // namespace engine::testing
