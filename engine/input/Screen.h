#pragma once

namespace engine {

// The screen (the window, or the headless 1080 x 1920 portrait screen).
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // Headless and in tests: changes the size at once. In a window the window layer reports its size.
    static void SetResolution(int width, int height);
};

} // namespace engine
