#pragma once
#include "framework/ui/UIElement.h"

#include "engine/core/Math.h"

namespace framework {

class UIBackground;

// A screen panel: an element that, while visible, holds a dimming background from the UI manager, drawn
// one sorting order below its own.
class UIPanel : public UIElement {
public:
    bool useBackground = true;
    bool newColorBackground = false;
    engine::Color backgroundColor = engine::Color(0, 0, 0, 1);
    engine::Ref<UIBackground> bg;
    bool startHidden = false;
    bool animateAtStart = false;

    void SetupElement() override;
    void Show(bool instantAction) override;
    void Hide(bool instantAction, bool shouldDisable) override;
    using UIElement::Hide;

private:
    void CheckShowBackground(bool instantAction);
    void CheckHideBackground(bool instantAction);
    engine::IEnumerator ShowAfterStartDelay();
    // A Show or Hide asked for before the first frame wins over the authored start state.
    bool askedBeforeSetup_ = false;
    bool setUp_ = false;
};

} // namespace framework
