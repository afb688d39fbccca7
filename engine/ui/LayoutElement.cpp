/*
 * Stores layout overrides and tells the UI system about a change only when the new value differs
 * from the old.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/UISystem.h"

namespace engine {

void LayoutElement::SetIgnoreLayout(bool on) {
    if (ignoreLayout_ == on) return;
    ignoreLayout_ = on;
    UISystem::NotifyLayoutInputChanged();
}

void LayoutElement::Set(int i, float v) {
    if (v_[i] == v) return;
    v_[i] = v;
    UISystem::NotifyLayoutInputChanged();
}

} // namespace engine
