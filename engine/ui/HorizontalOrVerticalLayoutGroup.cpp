/*
 * Measures and places a group's children in a row or column, one axis at a time. The calculate
 * step totals the children's minimum, preferred and flexible sizes into the base class, and the
 * set step reads those totals back to spread the group's actual size over the children. Both steps
 * share children_, which the horizontal calculation fills, so that call has to come first in a
 * pass.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren(childControlWidth()); // sizes are only asked of children the group sizes
    CalcAlongAxis(0);
}

// Reuses the children gathered by the horizontal call. Without height control the query is
// skipped, because ChildSizes then reads sizeDelta instead.
void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() {
    if (childControlHeight()) QueryHeights();
    CalcAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
    if (spacing_ == s) return;
    spacing_ = s;
    Changed();
}

void HorizontalOrVerticalLayoutGroup::SetFlag(int i, bool on) {
    if (flags_[i] == on) return;
    flags_[i] = on;
    Changed();
}

// The scale multiplies the space a child takes up in sums and offsets, not the size written to the
// child.
float HorizontalOrVerticalLayoutGroup::ChildScale(const Child& c, int axis) const {
    if (!(axis == 0 ? childScaleWidth() : childScaleHeight())) return 1.f;
    return c.rect->localScale()[axis];
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(const Child& c, int axis, bool control, bool expand,
                                                 float& min, float& preferred, float& flexible) const {
    if (!control) {
        min = preferred = c.rect->sizeDelta()[axis];
        flexible = 0;
    } else {
        min = c.sizes.min[axis];
        preferred = c.sizes.preferred[axis];
        flexible = c.sizes.flexible[axis];
    }
    // Expansion applies to uncontrolled children too: their cell grows while the child keeps its
    // own size.
    if (expand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const RectOffset pad = padding();
    const float combinedPadding = static_cast<float>(axis == 0 ? pad.horizontal() : pad.vertical());
    const bool control = axis == 0 ? childControlWidth() : childControlHeight();
    const bool expand = axis == 0 ? childForceExpandWidth() : childForceExpandHeight();
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True on the cross axis, such as the width of a column, where the largest child decides
    // instead of the sum.
    const bool alongOther = vertical_ ^ (axis == 1);
    for (const Child& c : children_) {
        float min, preferred, flexible;
        ChildSizes(c, axis, control, expand, min, preferred, flexible);
        const float scale = ChildScale(c, axis);
        if (alongOther) {
            totalMin = std::max(min * scale + combinedPadding, totalMin);
            totalPreferred = std::max(preferred * scale + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min * scale + spacing_;
            totalPreferred += preferred * scale + spacing_;
            totalFlexible += flexible;
        }
    }
    // Only gaps between children count: three children at spacing 10 added 30 and keep 20. An
    // empty group added none, so nothing is taken off.
    if (!alongOther && !children_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = ownSize()[axis];
    const bool control = axis == 0 ? childControlWidth() : childControlHeight();
    const bool expand = axis == 0 ? childForceExpandWidth() : childForceExpandHeight();
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOther = vertical_ ^ (axis == 1);
    const RectOffset pad = padding();
    const int n = static_cast<int>(children_.size());
    auto at = [&](int i) -> const Child& { return children_[reverseArrangement() ? n - 1 - i : i]; };

    if (alongOther) {
        const float inner = size - static_cast<float>(axis == 0 ? pad.horizontal() : pad.vertical());
        for (int i = 0; i < n; ++i) {
            const Child& c = at(i);
            float min, preferred, flexible;
            ChildSizes(c, axis, control, expand, min, preferred, flexible);
            const float scale = ChildScale(c, axis);
            // The inner max keeps the upper bound from falling below min, which std::clamp
            // requires. With size 200, inner 180, min 50 and preferred 100 the child gets 100, or
            // 180 if flexible.
            const float required =
                std::clamp(inner, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
            const float start = GetStartOffset(axis, required * scale);
            if (control) {
                SetChildAlongAxis(c.rect, axis, start, required, scale);
            } else {
                const float offsetInCell = (required - c.rect->sizeDelta()[axis]) * alignment;
                SetChildPositionAlongAxis(c.rect, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? pad.left : pad.top);
    float flexibleMultiplier = 0;
    const float surplus = size - totalPreferredSize(axis);
    // Spare room either shifts the whole run by the alignment, when nothing is flexible, or is
    // divided by flexible share.
    if (surplus > 0) {
        if (totalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, totalPreferredSize(axis) -
                                           static_cast<float>(axis == 0 ? pad.horizontal() : pad.vertical()));
        else if (totalFlexibleSize(axis) > 0)
            flexibleMultiplier = surplus / totalFlexibleSize(axis);
    }
    float minMaxLerp = 0;
    if (totalMinSize(axis) != totalPreferredSize(axis))
        minMaxLerp =
            Mathf::Clamp01((size - totalMinSize(axis)) / (totalPreferredSize(axis) - totalMinSize(axis)));
    for (int i = 0; i < n; ++i) {
        const Child& c = at(i);
        float min, preferred, flexible;
        ChildSizes(c, axis, control, expand, min, preferred, flexible);
        const float scale = ChildScale(c, axis);
        // Two children of min 50 and preferred 100 with spacing 10 total 110 and 210. At size 160
        // the lerp is 0.5 and each gets 75. At 300, with flexible 1 each, the lerp is 1 and the
        // surplus of 90 adds 45, giving 145 each.
        const float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(c.rect, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - c.rect->sizeDelta()[axis]) * alignment;
            SetChildPositionAlongAxis(c.rect, axis, pos + offsetInCell, scale);
        }
        pos += childSize * scale + spacing_;
    }
}

} // namespace engine
