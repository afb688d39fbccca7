/*
 * Owns a player's actions and control schemes in the order they were added, and finds them by
 * linear search, so the earliest match wins. Enable and Disable pass the call to each action in
 * that order.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

bool InputControlScheme::Uses(InputDevice d) const {
    return std::find(devices.begin(), devices.end(), d) != devices.end();
}

InputAction& InputActionAsset::AddAction(std::string name, InputActionType type) {
    // Must run before the new action is stored, or it would find itself, and before the name is
    // moved from.
    if (FindAction(name))
        Debug::LogWarning("Input action '{0}' is defined twice; lookups find the first", name);
    // Each action has its own allocation, so returned references survive later additions.
    actions_.push_back(std::make_unique<InputAction>(std::move(name), type));
    return *actions_.back();
}

InputAction* InputActionAsset::FindAction(std::string_view name) const {
    for (const auto& a : actions_)
        if (a->name() == name) return a.get();
    return nullptr;
}

void InputActionAsset::AddControlScheme(std::string name, std::vector<InputDevice> devices) {
    // Schemes are stored by value: adding one may reallocate and invalidate pointers from earlier
    // lookups.
    schemes_.push_back({std::move(name), std::move(devices)});
}

const InputControlScheme* InputActionAsset::FindControlScheme(std::string_view name) const {
    for (const auto& s : schemes_)
        if (s.name == name) return &s;
    return nullptr;
}

const InputControlScheme* InputActionAsset::FindControlSchemeFor(InputDevice d) const {
    for (const auto& s : schemes_)
        if (s.Uses(d)) return &s;
    return nullptr;
}

void InputActionAsset::Enable() {
    for (auto& a : actions_)
        a->Enable();
}

void InputActionAsset::Disable() {
    for (auto& a : actions_)
        a->Disable();
}

} // namespace engine
