/*
 * Stores a fit mode per axis and, in the layout pass, resizes the object's own rectangle to the
 * size LayoutUtility reports for it, while each setter tells UISystem that layout input changed.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    fit_[0] = m;
    UISystem::NotifyLayoutInputChanged();
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
    fit_[1] = m;
    UISystem::NotifyLayoutInputChanged();
}

void ContentSizeFitter::Fit(int axis) {
    RectTransform* rt = rectTransform();
    if (!rt || fit_[axis] == FitMode::Unconstrained) return;
    LayoutSizes s;
    LayoutUtility::GetSizes(gameObject(), axis, s);
    const float size = fit_[axis] == FitMode::MinSize ? s.min[axis] : s.preferred[axis];
    const Rect r = rt->rect();
    // Exact comparison: an axis already at its target size is not written again.
    if ((axis == 0 ? r.width : r.height) != size)
        rt->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

} // namespace engine
