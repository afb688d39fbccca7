#pragma once
#include "framework/ui/UIPanel.h"

#include "engine/core/Behaviour.h"

namespace framework {

// The base of every panel class: the panel's logic and buttons on the object that carries its UIPanel.
class BaseUI : public engine::Behaviour {
public:
    // Set when the panel is built; the UIPanel on the same object when left unset.
    engine::Ref<UIPanel> uiPanel;
    UIPanel* UiElement() const { return uiPanel.get(); }

    // Animated show and hide. Show does not activate a deactivated object.
    void Show();
    void Hide();
    void CloseUIElement() { Hide(); }
    bool IsVisible() const;

    // Connects the element's four animation events to the hooks below, as panel builders do.
    void BindAnimationEvents();

    virtual void OnInAnimationStart() {}
    virtual void OnInAnimationFinish() {}
    virtual void OnOutAnimationStart() {}
    virtual void OnOutAnimationFinish() {}

    void Awake() override;

private:
    UIPanel* Panel();
};

} // namespace framework
