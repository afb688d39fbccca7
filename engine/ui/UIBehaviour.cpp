#include "engine/ui/UIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void UIBehaviour::InternalAwake() {
    if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
}

namespace {
// Components that the UI system keeps in its per-canvas lists; switching one on or off rebuilds them.
bool Listed(UIKind k) {
    switch (k) {
    case UIKind::Canvas:
    case UIKind::CanvasGroup:
    case UIKind::GraphicRaycaster:
    case UIKind::Graphic:
    case UIKind::Mask:
    case UIKind::RectMask2D:
    case UIKind::LayoutGroup:
    case UIKind::ContentSizeFitter:
    case UIKind::LayoutElement:
        return true;
    default:
        return false;
    }
}
} // namespace

void UIBehaviour::InternalEnable() {
    if (Listed(kind_)) UISystem::NotifyHierarchyChanged();
}

void UIBehaviour::InternalDisable() {
    if (Listed(kind_)) UISystem::NotifyHierarchyChanged();
}

} // namespace engine
