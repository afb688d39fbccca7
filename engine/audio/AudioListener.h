#pragma once
#include "engine/core/Component.h"

namespace engine {

// Where sounds are heard. Exactly one should be active: with none everything plays silently, with more
// than one a warning says so. The statics are the game-wide volume and pause.
class AudioListener : public SwitchableComponent {
public:
    static float volume();
    static void SetVolume(float v);
    static bool pause();
    static void SetPause(bool paused);

protected:
    void InternalEnable() override;
    void InternalDisable() override;
};

} // namespace engine
