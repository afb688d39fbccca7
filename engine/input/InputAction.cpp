/*
 * Parses binding paths into small records once, then turns device state into a value, a pressed
 * state and callbacks. Enable registers the action with the input system; each Update evaluates
 * the bindings, lets one of them set the value, and compares it with the previous update to decide
 * which signals to fire. Fire sets the phase before the callbacks run, and Disable cancels what is
 * in progress before unregistering.
 */
#include "engine/input/InputAction.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {
// InputActionContext::ReadValueAsButton tests against the same 0.5; change both together, or
// callbacks and IsPressed will disagree.
constexpr float kPressPoint = 0.5f;

const Touch* PrimaryTouch(const InputSystem& in) {
    const auto& t = in.touches();
    return t.empty() ? nullptr : &t.front();
}

// A finger that has just lifted can still be in the list with an end phase: it is no longer down,
// but its position can still be read. Null counts as not down.
bool TouchDown(const Touch* t) {
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}
} // namespace

InputAction::InputAction(std::string name, InputActionType type) : name_(std::move(name)), type_(type) {}

InputAction::~InputAction() {
    // system_ is set only while the action is enabled. Destruction unregisters without firing
    // canceled, unlike Disable.
    if (system_) system_->UnregisterAction(this);
}

bool InputAction::Parse(std::string_view path, Binding& b) {
    // Strips the prefix only on a match, so a failed attempt leaves the path whole for the next
    // one. The path is a by-value view, so the caller's warning still prints all of it.
    auto take = [&](std::string_view prefix) {
        if (!path.starts_with(prefix)) return false;
        path.remove_prefix(prefix.size());
        return true;
    };
    if (take("<Keyboard>/")) {
        if (path == "anyKey") {
            b.source = Source::AnyKey;
            return true;
        }
        b.source = Source::Key;
        b.keys[0] = KeyCodeFromName(path);
        return b.keys[0] != KeyCode::None;
    }
    if (take("<Mouse>/")) {
        if (path == "leftButton" || path == "rightButton" || path == "middleButton") {
            b.source = Source::MouseButton;
            b.button = path == "leftButton" ? 0 : (path == "rightButton" ? 1 : 2);
            return true;
        }
        if (path == "position")
            b.source = Source::MousePosition;
        else if (path == "delta")
            b.source = Source::MouseDelta;
        else if (path == "scroll")
            b.source = Source::MouseScroll;
        else
            return false;
        return true;
    }
    // The touch prefix is tried first and its result kept, because both prefixes share the control
    // names below and differ only in the source chosen.
    const bool touch = take("<Touchscreen>/");
    if (touch || take("<Pointer>/")) {
        // 13 is the length of "primaryTouch/", slash included.
        if (path.starts_with("primaryTouch/")) path.remove_prefix(13);
        if (path == "press")
            b.source = touch ? Source::TouchPress : Source::PointerPress;
        else if (path == "position")
            b.source = touch ? Source::TouchPosition : Source::PointerPosition;
        else if (path == "delta")
            b.source = touch ? Source::TouchDelta : Source::PointerDelta;
        else
            return false;
        return true;
    }
    return false;
}

InputAction& InputAction::AddBinding(std::string_view path, std::string_view groups) {
    Binding b;
    if (!Parse(path, b)) {
        Debug::LogWarning("Input action '{0}': unknown binding path '{1}' ignored", name_, path);
        return *this;
    }
    b.groups = std::string(groups);
    bindings_.push_back(std::move(b));
    return *this;
}

InputAction& InputAction::AddCompositeBinding2D(std::string_view up, std::string_view down,
                                                std::string_view left, std::string_view right,
                                                std::string_view groups) {
    Binding b;
    b.source = Source::Composite2D;
    const std::string_view parts[4] = {up, down, left, right};
    for (int i = 0; i < 4; ++i) {
        Binding part;
        // One bad part drops the whole composite, since nothing is stored until all four pass.
        // anyKey is refused too, as it parses to a different source. Slots 0 to 3 hold up, down,
        // left and right, the order Evaluate relies on.
        if (!Parse(parts[i], part) || part.source != Source::Key) {
            Debug::LogWarning("Input action '{0}': composite part '{1}' is not a key; binding ignored", name_,
                              parts[i]);
            return *this;
        }
        b.keys[i] = part.keys[0];
    }
    b.groups = std::string(groups);
    bindings_.push_back(std::move(b));
    return *this;
}

void InputAction::Enable() {
    if (enabled_) return;
    enabled_ = true;
    phase_ = InputActionPhase::Waiting;
    system_ = &InputSystem::Get();
    system_->RegisterAction(this);
}

void InputAction::Disable() {
    if (!enabled_) return;
    if (phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed) {
        // Zeroed before firing so that canceled callbacks read a released value.
        value_ = {0, 0};
        Fire(canceled, InputActionPhase::Canceled);
    }
    enabled_ = false;
    phase_ = InputActionPhase::Disabled;
    pressed_ = actuated_ = false;
    value_ = {0, 0};
    // system_ is already null here if a canceled callback called Disable itself, as that inner
    // call finished the unregistering.
    if (system_) system_->UnregisterAction(this);
    system_ = nullptr;
}

Vector2 InputAction::Evaluate(const Binding& b, const InputSystem& in, InputDevice& device) const {
    auto key = [&](KeyCode k) { return in.GetKey(k) ? 1.f : 0.f; };
    const Touch* touch = PrimaryTouch(in);
    // True while a finger is down, and also for a lifted finger still listed unless the left mouse
    // button is held. Either way touch is not null, which the pointer cases below depend on when
    // they dereference it.
    const bool pointerIsTouch = TouchDown(touch) || (touch && !in.GetMouseButton(0));
    switch (b.source) {
    case Source::Key:
        device = b.keys[0] >= KeyCode::Mouse0 ? InputDevice::Mouse : InputDevice::Keyboard;
        return {key(b.keys[0]), 0};
    case Source::AnyKey:
        device = InputDevice::Keyboard;
        return {in.anyKey() ? 1.f : 0.f, 0};
    case Source::MouseButton:
        device = InputDevice::Mouse;
        return {in.GetMouseButton(b.button) ? 1.f : 0.f, 0};
    case Source::MousePosition:
        device = InputDevice::Mouse;
        return in.mousePosition();
    case Source::MouseDelta:
        device = InputDevice::Mouse;
        return in.mouseDelta();
    case Source::MouseScroll:
        device = InputDevice::Mouse;
        return in.mouseScrollDelta();
    case Source::TouchPress:
        device = InputDevice::Touchscreen;
        return {TouchDown(touch) ? 1.f : 0.f, 0};
    case Source::TouchPosition:
        device = InputDevice::Touchscreen;
        return touch ? touch->position : Vector2{0, 0};
    case Source::TouchDelta:
        device = InputDevice::Touchscreen;
        return touch ? touch->deltaPosition : Vector2{0, 0};
    case Source::PointerPress:
        device = pointerIsTouch ? InputDevice::Touchscreen : InputDevice::Mouse;
        return {(TouchDown(touch) || in.GetMouseButton(0)) ? 1.f : 0.f, 0};
    case Source::PointerPosition:
        device = pointerIsTouch ? InputDevice::Touchscreen : InputDevice::Mouse;
        return pointerIsTouch ? touch->position : in.mousePosition();
    case Source::PointerDelta:
        device = pointerIsTouch ? InputDevice::Touchscreen : InputDevice::Mouse;
        return pointerIsTouch ? touch->deltaPosition : in.mouseDelta();
    case Source::Composite2D: {
        device = InputDevice::Keyboard;
        // Opposite keys cancel out. Up with right gives (1, 1), length about 1.41, scaled to about
        // (0.71, 0.71); a single key keeps length 1, and the zero vector is never divided.
        Vector2 v{key(b.keys[3]) - key(b.keys[2]), key(b.keys[0]) - key(b.keys[1])};
        const float len = glm::length(v);
        return len > 1.f ? v / len : v;
    }
    }
    return {0, 0};
}

void InputAction::Fire(Signal<const InputActionContext&>& signal, InputActionPhase phase) {
    phase_ = phase;
    InputActionContext ctx;
    ctx.action = this;
    ctx.phase = phase;
    ctx.value = value_;
    ctx.device = device_;
    // Unscaled time, so timestamps do not depend on timeScale; 0 when there is no current world.
    ctx.time = World::TryCurrent() ? World::TryCurrent()->time().unscaledTime : 0.0;
    signal.Invoke(ctx);
}

void InputAction::Update(InputSystem& in) {
    pressedThisFrame_ = releasedThisFrame_ = performedThisFrame_ = false;
    // The binding with the strongest actuation drives the action (the first one on a tie).
    Vector2 best{0, 0};
    // Starts below zero so the first binding is taken even when idle. Magnitudes are compared raw:
    // a mouse position of (300, 400) counts as 500 and beats a held key's 1.
    float bestMag = -1.f;
    InputDevice bestDevice = device_;
    for (const Binding& b : bindings_) {
        InputDevice d = InputDevice::Keyboard;
        const Vector2 v = Evaluate(b, in, d);
        const float m = glm::length(v);
        if (m > bestMag) {
            bestMag = m;
            best = v;
            bestDevice = d;
        }
    }
    if (bestMag < 0.f) bestMag = 0.f;
    const Vector2 previous = value_;
    value_ = best;
    // An idle action keeps its last device, so activeDevice does not change on release.
    if (bestMag > 0.f) device_ = bestDevice;

    const bool wasPressed = pressed_;
    pressed_ = bestMag >= kPressPoint;
    pressedThisFrame_ = pressed_ && !wasPressed;
    releasedThisFrame_ = wasPressed && !pressed_;

    switch (type_) {
    case InputActionType::Button:
        if (pressedThisFrame_) {
            Fire(started, InputActionPhase::Started);
            // Set between the two signals: a performed callback sees triggered() as true, a
            // started callback still sees false.
            performedThisFrame_ = true;
            Fire(performed, InputActionPhase::Performed);
        } else if (releasedThisFrame_) {
            Fire(canceled, InputActionPhase::Canceled);
            // Canceled is visible only during the callbacks; afterwards the action waits for the
            // next press.
            phase_ = InputActionPhase::Waiting;
        }
        break;
    case InputActionType::Value: {
        const bool wasActuated = actuated_;
        // Actuation at any magnitude above zero starts a Value action, without waiting for the
        // press point. Going from up to up with right changes (0, 1) to about (0.71, 0.71), which
        // performs again without a new start; holding steady fires nothing.
        actuated_ = bestMag > 0.f;
        if (actuated_ && !wasActuated) {
            Fire(started, InputActionPhase::Started);
            performedThisFrame_ = true;
            Fire(performed, InputActionPhase::Performed);
        } else if (actuated_ && value_ != previous) {
            performedThisFrame_ = true;
            Fire(performed, InputActionPhase::Performed);
        } else if (!actuated_ && wasActuated) {
            Fire(canceled, InputActionPhase::Canceled);
            phase_ = InputActionPhase::Waiting;
        }
        break;
    }
    case InputActionType::PassThrough:
        // A return to zero is a change as well: x values of 0, 3, 3, 0 perform twice, on the first
        // 3 and on the last 0.
        if (value_ != previous) {
            performedThisFrame_ = true;
            Fire(performed, InputActionPhase::Performed);
        }
        break;
    }
}

} // namespace engine
