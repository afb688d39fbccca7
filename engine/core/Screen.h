#pragma once

namespace engine {

// The size of what the game draws into, in pixels. Headless it is a portrait phone screen; the window sets
// it to its drawable size whenever that changes.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // Called by the window when its drawable size changes, and by tests that need another size.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
};

} // namespace engine
