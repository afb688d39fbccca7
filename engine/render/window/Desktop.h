#pragma once
#include "engine/core/Math.h"
#include "engine/render/window/Window.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class World;
class GlRenderBackend;
class DesktopInput;

// The game on a desktop: the window, its OpenGL backend in the render system, the sound card in the audio
// system (when there is one), the UI canvases and ads drawn over the cameras, and the SDL event pump that
// runs at the start of every frame (quit, resize, focus; keys, mouse and fingers to the input module by the
// key map of DesktopInput). F12 saves a screenshot.
class Desktop {
public:
    static std::unique_ptr<Desktop> Open(World& world, const WindowOptions& options, std::string& error,
                                         bool sound = true);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Saves the next frame drawn once `atSeconds` of real game time have passed as a PNG, then calls
    // `done(ok, error)`.
    using ShotDone = std::function<void(bool ok, const std::string& error)>;
    void ScreenshotAt(std::string path, double atSeconds, ShotDone done = {});
    // Where F12 puts its pictures.
    std::string screenshotFolder;

    Window& window() { return *window_; }
    DesktopInput& input() { return *input_; }
    GlRenderBackend& backend() { return *backend_; }

private:
    explicit Desktop(World& world);
    void PumpEvents();
    void AfterRender();
    void Resized();
    // Window coordinates (what SDL reports) to drawable pixels, origin top left.
    Vector2 ToPixels(int x, int y) const;

    World& world_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<DesktopInput> input_;
    GlRenderBackend* backend_ = nullptr; // owned by the render system
    int eventHook_ = 0, afterRender_ = 0, adPass_ = 0;
    float pixelScale_ = 1;
    bool adHeld_ = false;
    struct Pending {
        std::string path;
        double at = 0;
        ShotDone done;
    };
    std::unique_ptr<Pending> pending_;
    bool keyShot_ = false;
};

} // namespace engine
