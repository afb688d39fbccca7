#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace shell {
class AudioManager;
}

namespace shell::fennick {

// The prison course's music, sound and vibration buttons, talking to the AudioManager directly.
class UiSettingMusic : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btnMussic, btnSfx, btnVibrate;
    engine::Ref<engine::GameObject> onMusic, offMusic, onSfx, offSfx, onVibrate, offVibrate;
    bool isVibrate = false; // true means vibration is switched off

    void Start() override;

    void OnMusic();
    void OnSfx();
    void OnVibrate();

private:
    static void Flip(void (AudioManager::*toggle)(), bool (AudioManager::*isOn)() const,
                     const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off);
};

} // namespace shell::fennick
