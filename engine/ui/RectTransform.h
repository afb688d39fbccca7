#pragma once
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

enum class RectAxis { Horizontal, Vertical };
enum class RectEdge { Left, Right, Top, Bottom };

// A Transform with a rectangle: anchors in the parent's rectangle (0..1 each way), a pivot in its own
// rectangle, a size delta and an anchored position (the pivot's offset from the anchor reference point).
// The local position stays the source of truth for where it is, so moving it through the Transform API
// moves its anchored position too. Size changes reach the children at once (their anchored positions and
// size deltas are kept), so rect() and world corners are always current.
class RectTransform : public Transform {
public:
    RectTransform() = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2(1, 1) - pivot_); }
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (its origin is the pivot).
    Rect rect() const { return rect_; }
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors the edge to the parent's edge, `inset` from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
    // Everything at once, with one update of the children.
    void SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                   Vector2 sizeDelta);
    // Anchors at the parent's corners with the given insets (left, bottom) and (right, top): fills the
    // parent.
    void Stretch(Vector2 insetMin = {0, 0}, Vector2 insetMax = {0, 0});

protected:
    void OnTransformParentChanged() override;
    void OnHierarchyChanged() override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parent) const;
    Rect ComputeRect(const Rect& parent) const;
    // Re-derives the rectangle and the local position for `anchored` inside `parent`; tells the children.
    void Commit(const Rect& parent, Vector2 anchored, float z);
    void ParentRectChanged(const Rect& oldParent, const Rect& newParent);

    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, sizeDelta_{100, 100};
    Rect rect_{-50, -50, 100, 100};
    Rect parentRect_{0, 0, 0, 0}; // the parent's rectangle as last seen
};

} // namespace engine
