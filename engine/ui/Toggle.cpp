/*
 * Flips an on/off state on left click, shows it through the alpha of a graphic and keeps the
 * toggle's group informed. Changes pass through Set, which may refuse them, then tells the group,
 * updates the graphic and invokes the listeners. Membership follows the enabled state: the toggle
 * registers on enable and unregisters on disable.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

namespace engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = group_.get();
    // The last toggle on in a strict group stays on.
    if (!on && g && g->isActiveAndEnabled() && !g->allowSwitchOff && g->AnyTogglesOn() &&
        g->ActiveToggles().size() == 1 && isActiveAndEnabled())
        return;
    // Stored before the group and the listeners are told, so both read the new state.
    isOn_ = on;
    if (on && g && g->isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    // A duration of 0 is passed, so there is no gradual fade.
    if (Graphic* g = graphic.get()) g->CrossFadeAlpha(isOn_ ? 1.f : 0.f, 0.f, true);
}

void Toggle::SetGroup(ToggleGroup* g) {
    // The toggle may have left already when it was disabled, so UnregisterToggle must accept one
    // that is not registered.
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    // An inactive toggle just remembers the group and joins it in InternalEnable.
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::InternalEnable() {
    Selectable::InternalEnable();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
    ShowGraphic();
}

void Toggle::InternalDisable() {
    Selectable::InternalDisable();
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::InternalDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::InternalDestroy();
}

} // namespace engine
