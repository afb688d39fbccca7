/*
 * Binds the shared horizontal-or-vertical layout code to a row, with axis 0 for widths and 1 for
 * heights.
 */
#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children side by side, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    void CalculateLayoutInputHorizontal() override {
        // The vertical step reuses the children collected here, so this must run first.
        CollectChildren(childControlWidth());
        CalcAlongAxis(0);
    }
    void CalculateLayoutInputVertical() override {
        if (childControlHeight()) QueryHeights();
        CalcAlongAxis(1);
    }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }
};

} // namespace engine
