#pragma once
#include "shell/game_event/SettingType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace shell {

// What one position of a switch shows: its background and label, and where the knob sits.
struct OnOffInfo {
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::GameObject> tx;
    engine::Vector3 positionHand{0, 0, 0}; // the knob's local position
};

// A two-position switch of the settings panel (sound or music). Each position change, and its own start,
// raises SettingChangeEvent; the audio manager flips the channel on each. Nothing is saved: every launch
// starts from the authored position, which must agree with the channels' start volumes.
class BtnSwitchOnOff : public engine::Behaviour {
public:
    static constexpr float kMoveSeconds = 0.1f;

    // --- authored
    SettingType _settingType = SettingType::Sound;
    engine::Ref<engine::Transform> rectHand; // the knob
    std::vector<OnOffInfo> info;             // index = state
    int state = 0;                           // the start position until it starts

    // Its start event must reach the audio manager before the home screen starts the music.
    BtnSwitchOnOff() { SetExecutionOrder(-10); }

    void SetInfo(int newState);
    // The switch's button: the knob moves to the other position, whose objects show when it arrives.
    void Switch();

    void Start() override;
};

} // namespace shell
