#pragma once
#include "engine/core/World.h"
#include "engine/input/InputEvent.h"

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class InputAction;
class ScriptedInput;
class WindowInput;

// The devices' state for the current frame. Sources (the window, test scripts) queue events at any time;
// the EarlyUpdate hook applies them once per frame, then evaluates the enabled input actions.
//
// Every press lasts at least one frame: a release queued in the same frame as its press (a key tap, a
// touch that begins and ends between two frames) is carried over to the next frame.
class InputSystem : public WorldSystem {
public:
    explicit InputSystem(World& world);
    ~InputSystem() override;

    static InputSystem& Get() { return World::Current().Get<InputSystem>(); }
    static InputSystem* Find();

    void Queue(const InputEvent& e) { queue_.push_back(e); }

    // Sources.
    ScriptedInput& scripted() { return *scripted_; }
    WindowInput& window() { return *window_; }

    // --- state of this frame ---
    bool GetKey(KeyCode k) const { return held_[Index(k)]; }
    bool GetKeyDown(KeyCode k) const { return down_[Index(k)]; }
    bool GetKeyUp(KeyCode k) const { return up_[Index(k)]; }
    bool anyKey() const { return heldCount_ > 0; }
    bool anyKeyDown() const { return anyDown_; }

    bool GetMouseButton(int b) const { return ValidButton(b) && mouseHeld_[b]; }
    bool GetMouseButtonDown(int b) const { return ValidButton(b) && mouseDown_[b]; }
    bool GetMouseButtonUp(int b) const { return ValidButton(b) && mouseUp_[b]; }
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    Vector2 mouseScrollDelta() const { return scroll_; }

    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* FindTouch(int fingerId) const;

    // Axes: "Horizontal", "Vertical" (A/D, W/S and the arrows), "Mouse X", "Mouse Y", "Mouse ScrollWheel",
    // "Jump" (space), "Fire1" (left control, left mouse button).
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;

    // Devices that are attached; a control scheme is usable when its devices are.
    bool devicePresent(InputDevice d) const { return present_[static_cast<int>(d)]; }
    void SetDevicePresent(InputDevice d, bool present) { present_[static_cast<int>(d)] = present; }
    // Device of the last key, button or touch event applied.
    InputDevice lastDevice() const { return lastDevice_; }

    // --- used by input actions ---
    void RegisterAction(InputAction* a);
    void UnregisterAction(InputAction* a);

    // Applies queued events (normally done by the EarlyUpdate hook).
    void Gather();

private:
    static constexpr int kKeys = static_cast<int>(KeyCode::Count);
    static int Index(KeyCode k) { return static_cast<int>(k); }
    static bool ValidButton(int b) { return b >= 0 && b < 3; }
    void BeginFrame();
    // Applies one event; false when it must wait for the next frame.
    bool Apply(const InputEvent& e);
    void SetKey(KeyCode k, bool down);
    void SetMouseButton(int b, bool down);
    void UpdateAxes(float dt);
    void UpdateActions();

    World& world_;
    std::vector<InputEvent> queue_, carried_, applying_;
    std::vector<long> blocked_; // Gather's scratch: keys, buttons and fingers whose events wait
    std::unique_ptr<ScriptedInput> scripted_;
    std::unique_ptr<WindowInput> window_;

    std::array<bool, kKeys> held_{}, down_{}, up_{};
    int heldCount_ = 0;
    bool anyDown_ = false;
    bool mouseHeld_[3] = {}, mouseDown_[3] = {}, mouseUp_[3] = {};
    Vector2 mousePosition_{0, 0}, lastMousePosition_{0, 0}, mouseDelta_{0, 0}, scroll_{0, 0};
    std::vector<Touch> touches_;
    std::vector<int> begunThisFrame_;
    float axisH_ = 0, axisV_ = 0;

    bool present_[static_cast<int>(InputDevice::Count)] = {true, true, true};
    InputDevice lastDevice_ = InputDevice::Touchscreen;

    std::vector<InputAction*> actions_;
    int iteratingActions_ = 0;
    int gatherHook_ = 0;
};

} // namespace engine
