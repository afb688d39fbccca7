#pragma once
#include "engine/core/Math.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Places the active children of its object (those not ignoring layout). The UI system runs layout when
// something changed: first every group's sizes from the children up, then the children's rectangles from
// the groups down, widths before heights. Children placed by a group are anchored to its top-left corner.
class LayoutGroup : public UIBehaviour {
public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset p);
    TextAnchor childAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor a);

    // What the group asks of its own parent, from its children (axis 0 width, 1 height).
    float totalMinSize(int axis) const { return total_[axis][0]; }
    float totalPreferredSize(int axis) const { return total_[axis][1]; }
    float totalFlexibleSize(int axis) const { return total_[axis][2]; }

    // --- the layout pass ---
    virtual void CalculateLayoutInputHorizontal();
    virtual void CalculateLayoutInputVertical() = 0;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Drops what the pass kept of the children.
    void EndLayout() { children_.clear(); }

protected:
    LayoutGroup() : UIBehaviour(UIKind::LayoutGroup) {}
    struct Child {
        RectTransform* rect;
        LayoutSizes sizes;
    };
    // Children as collected by CalculateLayoutInputHorizontal; `querySizes` asks their width sizes too.
    void CollectChildren(bool querySizes);
    void QueryHeights();
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scale = 1) const;
    void SetChildPositionAlongAxis(RectTransform* rect, int axis, float pos, float scale = 1) const;
    Vector2 ownSize() const;
    void Changed();

    std::vector<Child> children_;

private:
    RectOffset padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float total_[2][3] = {{0, 0, -1}, {0, 0, -1}};
};

} // namespace engine
