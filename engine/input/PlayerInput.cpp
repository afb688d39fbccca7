/*
 * Connects an action asset to one object's handlers for as long as the component is enabled.
 * Enabling picks a control scheme, listens to the asset's actions and then switches them on;
 * disabling undoes this in reverse. Each performed or cancelled action passes through OnAction,
 * which may change the scheme, then raises the general signal, then calls the handler registered
 * under the action's name.
 */
#include "engine/input/PlayerInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace engine {

void PlayerInput::SetActions(std::shared_ptr<InputActionAsset> asset) {
    const bool wasLive = subscribed_;
    // Must come before the swap: the subscriptions hold raw pointers into the old asset, which may
    // be destroyed once released.
    if (wasLive) InternalDisable();
    actions_ = std::move(asset);
    currentScheme_.clear();
    if (wasLive) InternalEnable();
}

bool PlayerInput::SwitchCurrentControlScheme(std::string_view name) {
    if (!actions_ || !actions_->FindControlScheme(name)) {
        Debug::LogWarning("No control scheme '{0}' on '{1}'", name, gameObject()->name);
        return false;
    }
    // Choosing the current scheme again succeeds without raising onControlsChanged.
    if (currentScheme_ == name) return true;
    currentScheme_ = std::string(name);
    onControlsChanged.Invoke(*this);
    return true;
}

void PlayerInput::SetMessageHandler(std::string_view actionName, Object* owner,
                                    std::function<void(const InputValue&)> fn) {
    // One handler per action name; a new one replaces the old.
    std::erase_if(handlers_, [&](const Handler& h) { return h.action == actionName; });
    // The flag records that an owner was given, so a handler registered without one is not
    // mistaken for one whose owner has died.
    handlers_.push_back({std::string(actionName), owner != nullptr, Ref<Object>(owner), std::move(fn)});
}

// A scheme already chosen survives disabling and enabling. The choice made here raises no
// onControlsChanged.
void PlayerInput::PickInitialScheme() {
    if (!actions_ || !currentScheme_.empty()) return;
    if (!defaultControlScheme.empty() && actions_->FindControlScheme(defaultControlScheme)) {
        currentScheme_ = defaultControlScheme;
        return;
    }
    const InputSystem& in = InputSystem::Get();
    for (const auto& s : actions_->controlSchemes()) {
        // A scheme that lists no devices would otherwise count as fully attached.
        bool all = !s.devices.empty();
        for (InputDevice d : s.devices)
            all = all && in.devicePresent(d);
        if (all) {
            currentScheme_ = s.name;
            return;
        }
    }
}

void PlayerInput::Subscribe() {
    for (const auto& a : actions_->actions()) {
        InputAction* act = a.get();
        Subscription s{act, 0, 0};
        s.performed = act->performed.AddListener(this, [this](const InputActionContext& c) { OnAction(c); });
        s.canceled = act->canceled.AddListener(this, [this](const InputActionContext& c) { OnAction(c); });
        subscriptions_.push_back(s);
    }
}

void PlayerInput::Unsubscribe() {
    for (const auto& s : subscriptions_) {
        s.action->performed.RemoveListener(s.performed);
        s.action->canceled.RemoveListener(s.canceled);
    }
    subscriptions_.clear();
}

void PlayerInput::InternalEnable() {
    // Set even without an asset, so that a later SetActions knows the component is live and
    // enables the new one.
    subscribed_ = true;
    if (!actions_) return;
    PickInitialScheme();
    Subscribe();
    actions_->Enable();
}

void PlayerInput::InternalDisable() {
    subscribed_ = false;
    if (!actions_) return;
    // Listeners go first, so a cancel raised by disabling the actions would not reach the
    // handlers.
    Unsubscribe();
    actions_->Disable();
}

void PlayerInput::OnAction(const InputActionContext& ctx) {
    if (!neverAutoSwitchControlSchemes && actions_) {
        const InputControlScheme* current = actions_->FindControlScheme(currentScheme_);
        if (!current || !current->Uses(ctx.device))
            if (const InputControlScheme* s = actions_->FindControlSchemeFor(ctx.device)) {
                currentScheme_ = s->name;
                onControlsChanged.Invoke(*this);
            }
    }
    onActionTriggered.Invoke(ctx);
    InputValue v{ctx.value, ctx.phase != InputActionPhase::Canceled && ctx.ReadValueAsButton()};
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
        const Handler& h = handlers_[i];
        if (h.action != ctx.action->name() || (h.owned && !h.owner)) continue;
        // A copy, because the handler may call SetMessageHandler and so destroy or move the stored
        // function while it runs.
        auto fn = h.fn;
        fn(v);
        break;
    }
}

} // namespace engine
