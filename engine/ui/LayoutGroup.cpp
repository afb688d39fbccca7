/*
 * Common base for layout groups: it gathers the children that take part, keeps the group's own
 * size totals and turns offsets from the top-left corner into child rectangles. Derived groups
 * collect first, then store totals, then place children through the two SetChild helpers.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

void LayoutGroup::SetPadding(RectOffset p) {
    if (padding_ == p) return;
    padding_ = p;
    Changed();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
    if (alignment_ == a) return;
    alignment_ = a;
    Changed();
}

void LayoutGroup::Changed() {
    UISystem::NotifyLayoutInputChanged();
}

void LayoutGroup::CollectChildren(bool querySizes) {
    children_.clear();
    for (Transform* t : transform()->children()) {
        GameObject* go = t->gameObject();
        auto* rt = dynamic_cast<RectTransform*>(t);
        // Children that are inactive or already marked for destruction take no space.
        if (!rt || !go->activeInHierarchy() || go->IsDestroyRequested()) continue;
        Child c{rt, {}};
        if (querySizes)
            LayoutUtility::GetSizes(go, 0, c.sizes);
        else
            c.sizes.ignore = LayoutUtility::IgnoresLayout(go);
        if (!c.sizes.ignore) children_.push_back(c);
    }
}

// Fills in the height entries of the children already collected, leaving their widths as they
// were.
void LayoutGroup::QueryHeights() {
    for (Child& c : children_)
        LayoutUtility::GetSizes(c.rect->gameObject(), 1, c.sizes);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren(true);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    total_[axis][0] = min;
    total_[axis][1] = preferred;
    total_[axis][2] = flexible;
}

Vector2 LayoutGroup::ownSize() const {
    const RectTransform* rt = rectTransform();
    return rt ? Vector2(rt->rect().width, rt->rect().height) : Vector2(0, 0);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(alignment_);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding +
                           static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    // Negative when the content does not fit, which moves the start before the padding edge unless
    // the alignment is 0. With width 200, padding 10 on both sides, content 100 and alignment 0.5,
    // the surplus is 80 and the start 50.
    const float surplus = ownSize()[axis] - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scale) const {
    Vector2 aMin = rect->anchorMin(), aMax = rect->anchorMax(), sd = rect->sizeDelta(),
            p = rect->anchoredPosition();
    // With both anchors at one point, sizeDelta is the size itself.
    aMin = aMax = {0, 1};
    sd[axis] = size;
    const Vector2 pivot = rect->pivot();
    // Positions run downwards from the top but y points up, hence the negation. At pos 10, size
    // 40, pivot 0.5 and scale 1, x becomes 30 and y becomes -30.
    p[axis] = axis == 0 ? pos + size * pivot[axis] * scale : -pos - size * (1 - pivot[axis]) * scale;
    rect->SetLayout(aMin, aMax, pivot, p, sd);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform* rect, int axis, float pos, float scale) const {
    Vector2 p = rect->anchoredPosition();
    const Vector2 pivot = rect->pivot(), sd = rect->sizeDelta();
    p[axis] = axis == 0 ? pos + sd[axis] * pivot[axis] * scale : -pos - sd[axis] * (1 - pivot[axis]) * scale;
    rect->SetLayout({0, 1}, {0, 1}, pivot, p, sd);
}

} // namespace engine
