#include "framework/ui/UIPanel.h"

#include "framework/ui/IUiManager.h"
#include "framework/ui/UIBackground.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace framework {

void UIPanel::SetupElement() {
    UIElement::SetupElement();
    setUp_ = true;
    if (askedBeforeSetup_) {
        // Shown (or hidden) in the frame it was made: keep that, and the background that goes with it.
        if (isVisible) CheckShowBackground(true);
        return;
    }
    if (animateAtStart) {
        Hide(true, disableWhenHidden);
        StartCoroutine(ShowAfterStartDelay());
    } else if (startHidden) {
        Hide(true, disableWhenHidden);
    } else {
        CheckShowBackground(true); // starts visible
    }
}

engine::IEnumerator UIPanel::ShowAfterStartDelay() {
    co_await engine::WaitForSecondsRealtime(inAnimations.StartDelay());
    ExecuteShow(false);
}

void UIPanel::Show(bool instantAction) {
    if (!setUp_) askedBeforeSetup_ = true;
    // A show without in-animations does nothing; a background taken for it would stay on screen for good.
    if (!isVisible && inAnimations.Enabled()) CheckShowBackground(instantAction);
    UIElement::Show(instantAction);
}

void UIPanel::Hide(bool instantAction, bool shouldDisable) {
    if (!setUp_) askedBeforeSetup_ = true;
    // A hide without out-animations leaves the panel visible, so it keeps its background.
    if (isVisible && outAnimations.Enabled()) CheckHideBackground(instantAction);
    UIElement::Hide(instantAction, shouldDisable);
}

void UIPanel::CheckShowBackground(bool instantAction) {
    if (!useBackground || bg) return;
    IUiManager* manager = UIManager();
    if (!manager) {
        engine::Debug::LogError("Cannot find UiManager");
        return;
    }
    bg = manager->GetBackgroundPanel();
    if (!bg) return;
    const int order = (canvas ? canvas->sortingOrder() : 0) - 1;
    if (newColorBackground)
        bg->SetInfo(order, backgroundColor);
    else
        bg->SetInfo(order);
    if (UIElement* e = bg->Element()) e->Show(instantAction);
}

void UIPanel::CheckHideBackground(bool instantAction) {
    if (!useBackground || !bg) return;
    IUiManager* manager = UIManager();
    if (!manager) {
        engine::Debug::LogError("Cannot find UiManager");
        return;
    }
    manager->HideBackgroundPanel(bg.get(), instantAction);
    bg = nullptr;
}

} // namespace framework
