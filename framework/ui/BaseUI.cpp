/*
 * Forwards show, hide and visibility to the UIPanel on the same object, and routes its animation
 * events to the virtual hooks.
 */
#include "framework/ui/BaseUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace framework {

void BaseUI::Awake() {
    if (!uiPanel) uiPanel = GetComponent<UIPanel>();
}

UIPanel* BaseUI::Panel() {
    // Looked up here too, so Show and Hide work before Awake has run.
    if (!uiPanel) uiPanel = GetComponent<UIPanel>();
    if (!uiPanel) engine::Debug::LogError("[UI] [{0}] has no UIPanel to show or hide", name());
    return uiPanel.get();
}

void BaseUI::Show() {
    if (UIPanel* p = Panel()) p->Show(false);
}

void BaseUI::Hide() {
    // The panel's own flag decides whether the object is deactivated afterwards.
    if (UIPanel* p = Panel()) p->Hide(false, p->disableWhenHidden);
}

bool BaseUI::IsVisible() const {
    // Does no lookup, so an unset uiPanel reads as hidden.
    return uiPanel && uiPanel->isVisible;
}

void BaseUI::BindAnimationEvents() {
    UIPanel* p = Panel();
    if (!p) return;
    p->OnInAnimationsStart.AddListener(this, [this] { OnInAnimationStart(); });
    p->OnInAnimationsFinish.AddListener(this, [this] { OnInAnimationFinish(); });
    p->OnOutAnimationsStart.AddListener(this, [this] { OnOutAnimationStart(); });
    p->OnOutAnimationsFinish.AddListener(this, [this] { OnOutAnimationFinish(); });
}

} // namespace framework
