#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Sizes its own rectangle to the minimum or preferred size of its layout components (a text, a layout
// group), per axis, in the layout pass.
class ContentSizeFitter : public UIBehaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter() : UIBehaviour(UIKind::ContentSizeFitter) {}

    FitMode horizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode m);
    FitMode verticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode m);

    // --- the layout pass ---
    void SetLayoutHorizontal() { Fit(0); }
    void SetLayoutVertical() { Fit(1); }

private:
    void Fit(int axis);
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace engine
