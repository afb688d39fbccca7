#pragma once

namespace engine {

// The size of what the game draws into, in pixels. Headless it is a portrait phone screen; the window sets
// it to its drawable size whenever that changes.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // Called by the window (and by tests that need another size).
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
};

} // namespace engine
