/*
 * Keeps the toggles of a group exclusive by switching the others off when one goes on. Entries are
 * references that read as null once their toggle is gone; the walks skip those, and the next
 * unregistering drops them. Loops that can run listeners work on a copy of the list.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(t)) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
    // Copy: turning one off may run listeners that change the group.
    const auto list = toggles_;
    for (const Ref<Toggle>& r : list) {
        Toggle* t = r.get();
        if (!t || t == on || !t->isOn_) continue;
        // Written directly instead of through Set, and already false when the listeners run.
        t->isOn_ = false;
        t->ShowGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const Ref<Toggle>& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // Switching off is allowed during the loop, since the group's rule would otherwise keep its
    // last lit toggle on. The earlier setting returns afterwards.
    const bool old = allowSwitchOff;
    allowSwitchOff = true;
    const auto list = toggles_;
    for (const Ref<Toggle>& r : list)
        if (Toggle* t = r.get()) t->Set(false, sendCallback);
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (const Ref<Toggle>& r : toggles_)
        if (Toggle* t = r.get()) {
            t->SetIsOn(true);
            return;
        }
}

} // namespace engine
