/*
 * Lays out rectangles against their parents and keeps the children in step. The setters funnel
 * through SetLayout into Commit, which recomputes the rectangle, writes the local position and, if
 * the rectangle changed, recurses through ParentRectChanged. The anchored position is not stored:
 * it is the local position minus the anchor reference point, so it has to be read before the
 * anchors, pivot or parent rectangle it depends on are replaced.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/UISystem.h"

namespace engine {

// A parent without a rectangle counts as a zero-size one at the origin: anchors then add nothing,
// the size is the size delta alone and the anchored position equals the local x and y.
Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect_;
    return {0, 0, 0, 0};
}

// Takes the point between the two anchors at the pivot's fraction. With a parent from x = -200,
// 400 wide, anchors 0 and 1 and pivot 0.25, the reference x is -200 + 400 * 0.25 = -100.
Vector2 RectTransform::AnchorReference(const Rect& p) const {
    return {p.x + p.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            p.y + p.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

// The anchor span sets the base size and the size delta adds to it: a parent 400 wide, anchors
// 0.25 to 0.75 and a delta of 20 give 200 + 20 = 220, and pivot 0.5 puts the left edge at -110.
Rect RectTransform::ComputeRect(const Rect& p) const {
    const Vector2 size{p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                       p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 lp = localPosition();
    return Vector2(lp.x, lp.y) - AnchorReference(ParentRect());
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::Commit(const Rect& parent, Vector2 anchored, float z) {
    // The old rectangle is kept because the children's anchored positions can only be recovered
    // against the rectangle they were last placed in.
    const Rect old = rect_;
    parentRect_ = parent;
    rect_ = ComputeRect(parent);
    const Vector2 ref = AnchorReference(parent);
    const Vector3 want{ref.x + anchored.x, ref.y + anchored.y, z};
    const bool resized = !(rect_ == old);
    if (want != localPosition())
        SetLocalPosition(want);
    else if (resized)
        MarkChanged(); // same pivot position, new extent: drawing and hit tests must see it
    // The rectangle is in local space, so a pure move leaves it equal and the children need no
    // update. A pivot change shifts its origin and does count as a resize when the size is not
    // zero.
    if (!resized) return;
    UISystem::NotifyRectResized();
    for (Transform* c : children())
        if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->ParentRectChanged(old, rect_);
}

// Runs after the parent has stored its new rectangle, so anchoredPosition() would already measure
// against the new one. The old rectangle is passed in to recover the offset that must be kept.
void RectTransform::ParentRectChanged(const Rect& oldParent, const Rect& newParent) {
    const Vector3 lp = localPosition();
    const Vector2 anchored = Vector2(lp.x, lp.y) - AnchorReference(oldParent);
    Commit(newParent, anchored, lp.z);
}

// The anchored position is read as an argument, before SetLayout stores the new anchors. It is
// therefore the value that survives, and the local position moves instead.
void RectTransform::SetAnchorMin(Vector2 v) {
    SetLayout(v, anchorMax_, pivot_, anchoredPosition(), sizeDelta_);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    SetLayout(anchorMin_, v, pivot_, anchoredPosition(), sizeDelta_);
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetLayout(min, max, pivot_, anchoredPosition(), sizeDelta_);
}
void RectTransform::SetPivot(Vector2 v) {
    SetLayout(anchorMin_, anchorMax_, v, anchoredPosition(), sizeDelta_);
}
void RectTransform::SetSizeDelta(Vector2 v) {
    SetLayout(anchorMin_, anchorMax_, pivot_, anchoredPosition(), v);
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    SetLayout(anchorMin_, anchorMax_, pivot_, v, sizeDelta_);
}

// Goes straight to Commit because SetLayout keeps the current z, while here z changes too.
void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    const Rect parent = ParentRect();
    Commit(parent, {v.x, v.y}, v.z);
}

void RectTransform::SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                              Vector2 sizeDelta) {
    const bool shape = anchorMin != anchorMin_ || anchorMax != anchorMax_ || pivot != pivot_;
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    sizeDelta_ = sizeDelta;
    Commit(ParentRect(), anchoredPosition, localPosition().z);
    // A pivot or anchor change can move children in a layout without resizing this rectangle.
    if (shape) UISystem::NotifyRectResized();
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, size 100
// and position 0, going from -50 to -30 gives an offset of 20, position 10 and size 80, so the
// upper side stays at 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    SetLayout(anchorMin_, anchorMax_, pivot_, anchoredPosition() + offset * (Vector2(1, 1) - pivot_),
              sizeDelta_ - offset);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    SetLayout(anchorMin_, anchorMax_, pivot_, anchoredPosition() + offset * pivot_, sizeDelta_ + offset);
}

void RectTransform::GetLocalCorners(Vector3 (&c)[4]) const {
    const Rect r = rect_;
    c[0] = {r.x, r.y, 0};
    c[1] = {r.x, r.y + r.height, 0};
    c[2] = {r.x + r.width, r.y + r.height, 0};
    c[3] = {r.x + r.width, r.y, 0};
}

void RectTransform::GetWorldCorners(Vector3 (&c)[4]) const {
    GetLocalCorners(c);
    const Matrix4x4 m = localToWorldMatrix();
    for (auto& p : c)
        p = Vector3(m * Vector4(p, 1.f));
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    const Rect p = ParentRect();
    Vector2 sd = sizeDelta_;
    sd[i] = size - (i == 0 ? p.width : p.height) * (anchorMax_[i] - anchorMin_[i]);
    SetLayout(anchorMin_, anchorMax_, pivot_, anchoredPosition(), sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int i = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool end = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = end ? 1.f : 0.f;
    Vector2 aMin = anchorMin_, aMax = anchorMax_, sd = sizeDelta_, pos = anchoredPosition();
    aMin[i] = aMax[i] = anchor;
    sd[i] = size;
    // At the right or top edge, inward is negative. Inset 10, size 100 and pivot 0.5 give -10 - 50
    // = -60, which leaves the far side 10 short of the parent's edge.
    pos[i] = end ? -inset - size * (1.f - pivot_[i]) : inset + size * pivot_[i];
    SetLayout(aMin, aMax, pivot_, pos, sd);
}

void RectTransform::Stretch(Vector2 insetMin, Vector2 insetMax) {
    // With the anchors on the parent's corners the size delta is minus the insets, and the anchored position
    // places the pivot between them.
    const Vector2 sd = -(insetMin + insetMax);
    // Insets of 10 and 30 with pivot 0.5 give a size delta of -40 and a position of 5 - 15 = -10.
    // In a parent 400 wide centred on 0, that spans -190 to 170.
    const Vector2 pos = insetMin * (Vector2(1, 1) - pivot_) - insetMax * pivot_;
    SetLayout({0, 0}, {1, 1}, pivot_, pos, sd);
}

void RectTransform::OnTransformParentChanged() {
    const Rect parent = ParentRect();
    const Vector3 lp = localPosition();
    // Keeping the world pose keeps the position the core just computed; keeping the local values keeps
    // the anchored position inside the new parent.
    const Rect from = parentChangeKeptWorld() ? parent : parentRect_;
    // ParentRect() already answers for the new parent, so parentRect_ is the remaining record of
    // the previous one until Commit overwrites it here.
    Commit(parent, Vector2(lp.x, lp.y) - AnchorReference(from), lp.z);
    UISystem::NotifyHierarchyChanged();
}

void RectTransform::OnHierarchyChanged() {
    UISystem::NotifyHierarchyChanged();
}

} // namespace engine
