#pragma once
#include <memory>
#include <string>

namespace engine {

// A private X server (Xvfb) for drawing without a screen: tests, benchmarks and screenshots on CI.
// Sets DISPLAY for this process while it lives and stops the server it started when it goes.
class VirtualDisplay {
public:
    // Null with `error` set when Xvfb is missing or does not come up within a few seconds.
    static std::unique_ptr<VirtualDisplay> Start(std::string& error, int width = 1280, int height = 1024);
    // A display to draw on: the one in DISPLAY when it answers, else a new virtual one (kept in `keep`).
    static bool Ensure(std::unique_ptr<VirtualDisplay>& keep, std::string& error);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& display() const { return display_; }

private:
    VirtualDisplay() = default;
    int pid_ = -1;
    std::string display_;
    std::string previous_;
    bool hadPrevious_ = false;
};

} // namespace engine
