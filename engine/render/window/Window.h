#pragma once
#include <memory>
#include <string>

namespace engine {

struct WindowOptions {
    std::string title = "Ninefold";
    int width = 540, height = 960; // portrait, like the phones the game was made for
    bool resizable = true;
    bool hidden = false; // for tests and benchmarks
    bool vsync = false;
    // Whether drawing off-screen will do when no display answers (screenshots); otherwise that is an error.
    bool offscreen = false;
};

// An SDL window with an OpenGL 3.3 core context.
class Window {
public:
    // Null with `error` set when there is no display or no usable GL context.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void DrawableSize(int& width, int& height) const;
    void Swap();
    void SetTitle(const std::string& title);
    // The SDL_Window, for the event pump.
    void* handle() const { return window_; }
    unsigned id() const;

private:
    Window() = default;
    void* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace engine
