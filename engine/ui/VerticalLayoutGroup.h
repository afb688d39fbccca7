/*
 * Runs the shared layout code with its vertical flag set, axis 0 being width and axis 1 height;
 * the horizontal input step must come first, as it collects the children.
 */
#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children one below the other, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    void CalculateLayoutInputHorizontal() override {
        CollectChildren(childControlWidth());
        CalcAlongAxis(0);
    }
    void CalculateLayoutInputVertical() override {
        // Heights are queried only when this group controls them.
        if (childControlHeight()) QueryHeights();
        CalcAlongAxis(1);
    }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }
};

} // namespace engine
