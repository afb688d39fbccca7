/*
 * Works out what sizes an object asks of a layout by merging the answers of its enabled UI
 * components. Each component offers a candidate with a priority, and minimum, preferred and
 * flexible size are settled separately, so they may come from different components. Graphics and
 * layout groups offer theirs at priority 0, while a layout element brings its own priority. A
 * group's answer is its stored totals, so these have to be calculated before its parent asks.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

// One component's offer for a single axis; a negative size means it has no opinion on that size.
struct Candidate {
    int priority;
    float min, preferred, flexible;
};

// Highest priority wins; equal priorities take the largest value; negative values do not count.
void Merge(const Candidate& c, int best[3], float value[3]) {
    const float v[3] = {c.min, c.preferred, c.flexible};
    for (int k = 0; k < 3; ++k) {
        if (v[k] < 0) continue;
        // A graphic preferring 80 at priority 0 loses to an element preferring 50 at priority 1,
        // although 50 is smaller.
        if (c.priority > best[k] || (c.priority == best[k] && v[k] > value[k])) {
            best[k] = c.priority;
            value[k] = v[k];
        }
    }
}

} // namespace

void LayoutUtility::GetSizes(const GameObject* go, int axis, LayoutSizes& out) {
    // Starts below ordinary priorities so that the first real offer wins; a size nobody offers
    // stays 0.
    int best[3] = {-1000, -1000, -1000};
    float value[3] = {0, 0, 0};
    for (const auto& comp : go->components()) {
        auto* ui = dynamic_cast<const UIBehaviour*>(comp.get());
        if (!ui || !ui->isActiveAndEnabled()) continue;
        switch (ui->uiKind()) {
        case UIKind::Graphic: {
            auto* g = static_cast<const Graphic*>(ui);
            Merge(axis == 0 ? Candidate{0, g->minWidth(), g->preferredWidth(), g->flexibleWidth()}
                            : Candidate{0, g->minHeight(), g->preferredHeight(), g->flexibleHeight()},
                  best, value);
            break;
        }
        case UIKind::LayoutGroup: {
            auto* g = static_cast<const LayoutGroup*>(ui);
            Merge({0, g->totalMinSize(axis), g->totalPreferredSize(axis), g->totalFlexibleSize(axis)}, best,
                  value);
            break;
        }
        case UIKind::LayoutElement: {
            auto* e = static_cast<const LayoutElement*>(ui);
            // The flag is raised here but not cleared, so callers start from a fresh LayoutSizes.
            if (e->ignoreLayout()) out.ignore = true;
            Merge(
                axis == 0
                    ? Candidate{e->layoutPriority, e->minWidth(), e->preferredWidth(), e->flexibleWidth()}
                    : Candidate{e->layoutPriority, e->minHeight(), e->preferredHeight(), e->flexibleHeight()},
                best, value);
            break;
        }
        default:
            break;
        }
    }
    out.min[axis] = value[0];
    // The minimum can come from another component than the preferred size: an element's minimum of
    // 120 lifts a graphic's preferred 80 to 120.
    out.preferred[axis] = std::max(value[0], value[1]);
    out.flexible[axis] = value[2];
}

LayoutSizes LayoutUtility::GetSizes(const GameObject* go) {
    LayoutSizes s;
    if (!go) return s;
    GetSizes(go, 0, s);
    GetSizes(go, 1, s);
    return s;
}

// This and the two getters below merge both axes to return one number, so GetSizes is cheaper when
// several are needed.
float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return rect ? GetSizes(rect->gameObject()).min[axis] : 0.f;
}
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    return rect ? GetSizes(rect->gameObject()).preferred[axis] : 0.f;
}
float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return rect ? GetSizes(rect->gameObject()).flexible[axis] : 0.f;
}

// Gives the same ignore answer as GetSizes without asking components for their sizes.
bool LayoutUtility::IgnoresLayout(const GameObject* go) {
    for (const auto& comp : go->components())
        if (auto* e = dynamic_cast<const LayoutElement*>(comp.get());
            e && e->isActiveAndEnabled() && e->ignoreLayout())
            return true;
    return false;
}

} // namespace engine
