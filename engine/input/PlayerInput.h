#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Signal.h"
#include "engine/input/InputActionAsset.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The value handed to a message handler: what the action reads and whether it is pressed.
struct InputValue {
    Vector2 value{0, 0};
    bool isPressed = false;
    template <class T> T Get() const {
        if constexpr (std::is_same_v<T, Vector2>)
            return value;
        else if constexpr (std::is_same_v<T, bool>)
            return isPressed;
        else
            return static_cast<T>(value.x);
    }
};

// A player's actions on an object: enables them while the component is live, tells which control scheme
// the player is using (switching to the scheme of whichever device last drove an action), and sends each
// action to its message handler ("Move" -> OnMove) when it performs and when it is cancelled.
class PlayerInput : public Behaviour {
public:
    void SetActions(std::shared_ptr<InputActionAsset> asset);
    InputActionAsset* actions() const { return actions_.get(); }
    InputAction* FindAction(std::string_view name) const {
        return actions_ ? actions_->FindAction(name) : nullptr;
    }

    const std::string& currentControlScheme() const { return currentScheme_; }
    bool SwitchCurrentControlScheme(std::string_view name);
    // Used at start instead of the first scheme whose devices are attached.
    std::string defaultControlScheme;
    bool neverAutoSwitchControlSchemes = false;

    // The handler is dropped once `owner` is destroyed.
    void SetMessageHandler(std::string_view actionName, Object* owner,
                           std::function<void(const InputValue&)> fn);

    Signal<const InputActionContext&> onActionTriggered;
    Signal<PlayerInput&> onControlsChanged;

protected:
    void InternalEnable() override;
    void InternalDisable() override;

private:
    struct Handler {
        std::string action;
        bool owned;
        Ref<Object> owner;
        std::function<void(const InputValue&)> fn;
    };
    void Subscribe();
    void Unsubscribe();
    void OnAction(const InputActionContext& ctx);
    void PickInitialScheme();

    std::shared_ptr<InputActionAsset> actions_;
    std::string currentScheme_;
    std::vector<Handler> handlers_;
    struct Subscription {
        InputAction* action;
        int performed, canceled;
    };
    std::vector<Subscription> subscriptions_;
    bool subscribed_ = false;
};

} // namespace engine
