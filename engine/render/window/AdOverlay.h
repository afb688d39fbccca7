#pragma once
#include "engine/core/Math.h"

namespace engine {

class OverlayList;
class SimulatedAdsService;

// What the simulated ad service shows in a window, drawn over everything: a full-screen ad
// ("Advertisement", a countdown, then a close button), the banner strip and the MREC box. Clicks on them
// go to the service instead of the game.
class AdOverlay {
public:
    // Screen pixels, origin at the top left.
    struct Layout {
        bool fullScreen = false;
        Rect card;          // the ad's picture in the middle of the full-screen ad
        bool closable = false;
        Rect close;         // the close button, once the countdown ran out
        bool banner = false;
        Rect bannerRect;
        bool mrec = false;
        Rect mrecRect;
    };
    static Layout Compute(const SimulatedAdsService& ads, float width, float height, float density);

    // Draws the current state of the simulated service (nothing when another service is installed).
    static void Draw(OverlayList& out);
    // A click at a pixel (origin top left). True when an ad took it.
    static bool Click(Vector2 pixel);
    // True while a full-screen ad covers the game: every pointer goes to it.
    static bool Covering();
};

} // namespace engine
