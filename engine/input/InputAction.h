#pragma once
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class InputAction;
class InputSystem;

// Button: pressed at half actuation. Value: a continuous value (a stick, a composite of keys, the mouse
// position). PassThrough: every change performs, nothing starts or cancels.
enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// What a callback of an action is handed.
struct InputActionContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    Vector2 value{0, 0};
    InputDevice device = InputDevice::Keyboard;
    double time = 0;

    template <class T> T ReadValue() const {
        if constexpr (std::is_same_v<T, Vector2>)
            return value;
        else
            return static_cast<T>(value.x);
    }
    bool ReadValueAsButton() const { return glm::length(value) >= 0.5f; }
    bool started() const { return phase == InputActionPhase::Started; }
    bool performed() const { return phase == InputActionPhase::Performed; }
    bool canceled() const { return phase == InputActionPhase::Canceled; }
};

// A named action fed by bindings to device controls. Binding paths:
//   <Keyboard>/space, <Keyboard>/w, <Keyboard>/leftArrow, <Keyboard>/anyKey
//   <Mouse>/leftButton, rightButton, middleButton, position, delta, scroll
//   <Touchscreen>/press, position, delta (the first finger; also written <Touchscreen>/primaryTouch/press)
//   <Pointer>/press, position, delta (the first finger when one is down, else the mouse)
// plus 2D composites of four keys (up, down, left, right), normalised like a stick.
// Enabled actions are evaluated once per frame right after the devices; callbacks run then, in the order
// started, performed, cancelled.
class InputAction {
public:
    explicit InputAction(std::string name, InputActionType type = InputActionType::Button);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    InputActionType type() const { return type_; }

    // `groups` names the control schemes the binding belongs to, separated by ';' (for reading only).
    InputAction& AddBinding(std::string_view path, std::string_view groups = {});
    InputAction& AddCompositeBinding2D(std::string_view up, std::string_view down, std::string_view left,
                                       std::string_view right, std::string_view groups = {});
    int bindingCount() const { return static_cast<int>(bindings_.size()); }

    void Enable();
    void Disable(); // an action in progress is cancelled
    bool enabled() const { return enabled_; }
    InputActionPhase phase() const { return phase_; }

    template <class T> T ReadValue() const {
        if constexpr (std::is_same_v<T, Vector2>)
            return value_;
        else
            return static_cast<T>(value_.x);
    }
    bool IsPressed() const { return pressed_; }
    bool WasPressedThisFrame() const { return pressedThisFrame_; }
    bool WasReleasedThisFrame() const { return releasedThisFrame_; }
    bool WasPerformedThisFrame() const { return performedThisFrame_; }
    bool triggered() const { return performedThisFrame_; }
    // Device of the control that drove the action last.
    InputDevice activeDevice() const { return device_; }

    Signal<const InputActionContext&> started, performed, canceled;

private:
    friend class InputSystem;
    enum class Source {
        Key,
        AnyKey,
        MouseButton,
        MousePosition,
        MouseDelta,
        MouseScroll,
        TouchPress,
        TouchPosition,
        TouchDelta,
        PointerPress,
        PointerPosition,
        PointerDelta,
        Composite2D
    };
    struct Binding {
        Source source = Source::Key;
        KeyCode keys[4] = {KeyCode::None, KeyCode::None, KeyCode::None, KeyCode::None};
        int button = 0;
        std::string groups;
    };
    static bool Parse(std::string_view path, Binding& out);
    Vector2 Evaluate(const Binding& b, const InputSystem& in, InputDevice& device) const;
    void Update(InputSystem& in);
    void Fire(Signal<const InputActionContext&>& signal, InputActionPhase phase);

    std::string name_;
    InputActionType type_;
    std::vector<Binding> bindings_;
    bool enabled_ = false;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    Vector2 value_{0, 0};
    InputDevice device_ = InputDevice::Keyboard;
    bool pressed_ = false, actuated_ = false;
    bool pressedThisFrame_ = false, releasedThisFrame_ = false, performedThisFrame_ = false;
    InputSystem* system_ = nullptr;
};

} // namespace engine
