#pragma once
#include <string>

namespace app {

// `--scene` with a mode's scene: the game boots as usual and, once the hub's home screen is up, enters
// the mode as its card does. For the boot and home scenes there is nothing to wait for.
class ModeStart {
public:
    explicit ModeStart(const std::string& scene);
    // Whether the named scene is loaded directly (the boot or home scene, or no scene given).
    bool loadsDirectly() const { return !pending_; }
    // Called after each frame: enters the mode on the frame after the home screen appears.
    void AfterFrame();

private:
    bool pending_ = false;
    int mode_ = 0; // a shell::GameType
    int framesReady_ = 0;
};

} // namespace app
