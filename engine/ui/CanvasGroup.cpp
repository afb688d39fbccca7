/*
 * Answers how the groups on and above an object combine, and refreshes selectables when a lock
 * changes. The three static queries walk up the hierarchy on every call and cache nothing, so a
 * new alpha needs no notification.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) {
    alpha_ = Mathf::Clamp01(a);
}

void CanvasGroup::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    InteractionChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
    if (ignoreParentGroups_ == on) return;
    ignoreParentGroups_ = on;
    InteractionChanged();
}

// Does not test whether this group is enabled, because InternalDisable() also uses it to release
// the selectables it had locked.
void CanvasGroup::InteractionChanged() {
    // Selectables show their disabled look as soon as a group above them locks them.
    if (!gameObject()->activeInHierarchy()) return;
    for (Selectable* s : GetComponentsInChildren<Selectable>())
        s->RefreshState();
}

void CanvasGroup::InternalEnable() {
    UIBehaviour::InternalEnable();
    if (!interactable_) InteractionChanged();
}

void CanvasGroup::InternalDisable() {
    UIBehaviour::InternalDisable();
    if (!interactable_) InteractionChanged();
}

namespace {
// Visits enabled groups from the object upwards until `fn` returns false. A null object visits
// none, leaving the caller's default.
template <class Fn> void ForEachGroup(const GameObject* go, Fn&& fn) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->isActiveAndEnabled()) continue;
            // `fn` runs first, so a group that ignores its parents still counts itself before the
            // walk ends.
            if (!fn(*g) || g->ignoreParentGroups()) return;
        }
    }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        // Groups of 0.5 and 0.4 give 0.2; with no group the result is 1.
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        ok = g.interactable();
        // Returning the flag stops the walk at the first group that locks, so a group higher up
        // cannot overwrite the false.
        return ok;
    });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        ok = g.blocksRaycasts();
        return ok;
    });
    return ok;
}

} // namespace engine
