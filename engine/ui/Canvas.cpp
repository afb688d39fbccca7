/*
 * Holds a canvas's drawing settings and fits a root screen-space canvas to the screen. Setters
 * skip unchanged values where they would notify the UISystem, and those that affect size or
 * placement call DriveRootRect() when the canvas is active. Enabling registers the canvas with the
 * UISystem, and disabling removes it.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Canvas::SetRenderMode(RenderMode m) {
    if (renderMode_ == m) return;
    renderMode_ = m;
    UISystem::NotifyHierarchyChanged();
    if (isActiveAndEnabled()) DriveRootRect();
}

void Canvas::SetSortingOrder(int order) {
    if (sortingOrder_ == order) return;
    sortingOrder_ = order;
    UISystem::NotifyOrderChanged();
}

void Canvas::SetOverrideSorting(bool on) {
    if (overrideSorting_ == on) return;
    overrideSorting_ = on;
    UISystem::NotifyHierarchyChanged();
}

// Any canvas found on an ancestor makes this one nested; whether that canvas is enabled is not
// tested.
bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    // Keeps overwriting `root` on the way up, so the topmost canvas wins, not the nearest.
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // The root is its own root, so this recursion goes one level at most.
    return root == this ? scaleFactor_ : root->scaleFactor();
}

void Canvas::SetScaleFactor(float s) {
    // Zero must be kept out because DriveRootRect() divides the screen size by this factor.
    if (s <= 0.f) {
        Debug::LogWarning("Canvas '{0}': scale factor {1} ignored", gameObject()->name, s);
        return;
    }
    scaleFactor_ = s;
    if (isActiveAndEnabled()) DriveRootRect();
}

Rect Canvas::pixelRect() const {
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::ForceUpdateCanvases() {
    if (UISystem* s = UISystem::Find()) s->UpdateLayout();
}

void Canvas::DriveRootRect() {
    if (renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // An active scaler replaces the stored factor, including one just set through
    // SetScaleFactor(). This has to come before the size is worked out.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
        scaleFactor_ = scaler->ComputeScaleFactor(w, h);
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // A 2160 x 3840 screen at factor 2 gives a canvas of 1080 x 1920 units.
    const Vector2 size{w / scaleFactor_, h / scaleFactor_};
    // Each write below happens only on a real difference, so driving an already fitted canvas
    // again changes nothing.
    if (rt->anchorMin() != Vector2(0, 0) || rt->anchorMax() != Vector2(0, 0) ||
        rt->pivot() != Vector2(0.5f, 0.5f) || rt->sizeDelta() != size)
        rt->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, rt->anchoredPosition(), size);
    // World space of a screen canvas is screen pixels: centred on the screen, scaled by the factor.
    const Vector3 centre{w / 2, h / 2, 0};
    if (rt->position() != centre || rt->rotation() != Quat::identity)
        rt->SetPositionAndRotation(centre, Quat::identity);
    Vector3 scale{scaleFactor_, scaleFactor_, scaleFactor_};
    // Divides out the parent's scale so that the world scale equals the factor: factor 2 under a
    // parent scaled by 4 gives a local scale of 0.5. A zero parent axis is left undivided.
    if (Transform* p = rt->parent()) {
        const Vector3 ps = p->lossyScale();
        scale = {ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                 ps.z != 0 ? scale.z / ps.z : scale.z};
    }
    if (rt->localScale() != scale) rt->SetLocalScale(scale);
}

void Canvas::InternalEnable() {
    UIBehaviour::InternalEnable();
    UISystem::Get().RegisterCanvas(this);
    DriveRootRect();
}

void Canvas::InternalDisable() {
    UIBehaviour::InternalDisable();
    // Uses Find() and a null test because the UISystem may not exist at this point.
    if (UISystem* s = UISystem::Find()) s->UnregisterCanvas(this);
}

} // namespace engine
