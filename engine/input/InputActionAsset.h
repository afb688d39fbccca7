#pragma once
#include "engine/input/InputAction.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A named set of devices that are used together ("KeyboardMouse", "Touch").
struct InputControlScheme {
    std::string name;
    std::vector<InputDevice> devices;
    bool Uses(InputDevice d) const;
};

// The actions of a player and the control schemes they can be played with.
class InputActionAsset {
public:
    InputAction& AddAction(std::string name, InputActionType type = InputActionType::Button);
    // Null when there is no action of that name.
    InputAction* FindAction(std::string_view name) const;
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

    void AddControlScheme(std::string name, std::vector<InputDevice> devices);
    const std::vector<InputControlScheme>& controlSchemes() const { return schemes_; }
    const InputControlScheme* FindControlScheme(std::string_view name) const;
    // The first scheme that uses the device.
    const InputControlScheme* FindControlSchemeFor(InputDevice d) const;

    void Enable();
    void Disable();

private:
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::vector<InputControlScheme> schemes_;
};

} // namespace engine
