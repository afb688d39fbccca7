/*
 * Scrolls content inside a viewport by drag, wheel, spring and inertia. UpdateBounds measures both
 * in the viewport's space, CalculateOffset tells how far the content must move to cover the view
 * again, and SetContentAnchoredPosition applies the result. The pointer handlers move the content
 * directly; LateUpdate then tracks the drag velocity, or glides and springs back once the drag is
 * over, and reports changes. Positions stored at the start of a drag and at the end of each
 * LateUpdate link these steps.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

#include <cmath>

namespace engine {
namespace {
// Gives a resistance that grows with the overshoot but stays below the view size, with the
// overshoot's sign. An overshoot of 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           Mathf::Sign(overStretching);
}
} // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return rectTransform();
}

void ScrollRect::UpdateBounds(Bounds& view, Bounds& cb) const {
    RectTransform* vr = viewRect();
    RectTransform* c = content.get();
    // Both boxes are reset first, so without content the view is still filled in and the content
    // box is empty.
    view = {};
    cb = {};
    if (!vr) return;
    const Rect r = vr->rect();
    view.min = {r.x, r.y};
    view.max = {r.x + r.width, r.y + r.height};
    if (!c) return;
    // The content's corners in the viewport's space.
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    const Matrix4x4 toView = vr->worldToLocalMatrix();
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3& w : corners) {
        const Vector3 p = Vector3(toView * Vector4(w, 1.f));
        lo = glm::min(lo, Vector2(p.x, p.y));
        hi = glm::max(hi, Vector2(p.x, p.y));
    }
    // Content smaller than the view behaves as if it were as large as the view, kept at its pivot.
    Vector2 size = hi - lo, centre = (lo + hi) * 0.5f;
    const Vector2 pivot = c->pivot();
    const Vector2 excess = view.size() - size;
    for (int a = 0; a < 2; ++a)
        if (excess[a] > 0) {
            // Moves the centre so that the pivot side stays put. With a view from -50 to 50 and
            // content from 10 to 50 with pivot 1, the excess is 60 and the centre goes from 30 to
            // 0, so the padded box still ends at 50.
            centre[a] -= excess[a] * (pivot[a] - 0.5f);
            size[a] = view.size()[a];
        }
    cb.min = centre - size * 0.5f;
    cb.max = centre + size * 0.5f;
}

// 0 means the lower or left edges line up, 1 the upper or right ones. With the view starting at
// -50, content starting at -150 and 200 hidden, the result is 100 / 200 = 0.5.
float ScrollRect::NormalizedPosition(int axis) const {
    Bounds view, cb;
    UpdateBounds(view, cb);
    const float hidden = cb.size()[axis] - view.size()[axis];
    // With nothing hidden the ratio would divide by about zero, so the answer is simply one end or
    // the other.
    if (hidden <= 0.001f) return view.min[axis] > cb.min[axis] + 0.001f ? 1.f : 0.f;
    return (view.min[axis] - cb.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    // A NaN would pass into the content's position and spoil each later measurement.
    if (std::isnan(value)) return;
    // Pending layout may still resize the content, so it has to be settled before measuring.
    UISystem::UpdateLayoutIfDirty();
    Bounds view, cb;
    UpdateBounds(view, cb);
    const float hidden = cb.size()[axis] - view.size()[axis];
    // The inverse of NormalizedPosition: 0.5 with 200 hidden and the view starting at -50 wants
    // the content to start at -150. Values outside 0..1 are not clamped here.
    const float wantMin = view.min[axis] - value * hidden;
    Vector3 lp = c->localPosition();
    const float next = lp[axis] + wantMin - cb.min[axis];
    if (std::abs(lp[axis] - next) > 0.01f) {
        lp[axis] = next;
        c->SetLocalPosition(lp);
        // Left-over velocity would carry the content away from the position just set.
        velocity_[axis] = 0;
    }
}

// Tests the bounds as if `delta` had been applied and returns the correction to add to it. With a
// view of 0 to 100 and content of 0 to 300, a delta of 20 opens a gap on the left and returns -20.
// Axes that are switched off return 0.
Vector2 ScrollRect::CalculateOffset(const Bounds& view, const Bounds& cb, Vector2 delta) const {
    Vector2 offset{0, 0};
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 lo = cb.min, hi = cb.max;
    if (horizontal) {
        lo.x += delta.x;
        hi.x += delta.x;
        const float maxOffset = view.max.x - hi.x, minOffset = view.min.x - lo.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        lo.y += delta.y;
        hi.y += delta.y;
        const float maxOffset = view.max.y - hi.y, minOffset = view.min.y - lo.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Switched-off axes keep their current value whatever the caller passes, and an unchanged position
// skips the layout work of setting it.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    velocity_ = {0, 0};
}

// Stores where the pointer and the content started. If the pointer can't be mapped to the
// viewport, `dragging_` stays as it was and no new start is taken.
void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActive() || !content) return;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, nullptr,
                                                                  pointerStartLocal_))
        return;
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !IsActive() || !content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, nullptr, local))
        return;
    Bounds view, cb;
    UpdateBounds(view, cb);
    // Measured from the start of the drag instead of step by step, so errors do not build up and
    // the content returns exactly when the pointer does.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    const Vector2 offset = CalculateOffset(view, cb, position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic)
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) position[a] -= RubberDelta(offset[a], view.size()[a]);
    SetContentAnchoredPosition(position);
}

// Only the flag is cleared. The velocity stays, so LateUpdate can let the content glide on.
void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActive() || !content) return;
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;
    // With one axis enabled, the stronger of the two wheel directions drives it, so a sideways
    // wheel can scroll a vertical list.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Bounds view, cb;
    UpdateBounds(view, cb);
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Only clamped movement is corrected here. An elastic one may overshoot, and LateUpdate pulls
    // it back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(view, cb, position - content->anchoredPosition());
    scrolling_ = true;
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    UISystem::UpdateLayoutIfDirty();
    Bounds view, cb;
    UpdateBounds(view, cb);
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(view, cb, {0, 0});
    if (dt > 0) {
        if (!dragging_ && (offset != Vector2(0, 0) || velocity_ != Vector2(0, 0))) {
            Vector2 position = c->anchoredPosition();
            for (int a = 0; a < 2; ++a) {
                if (movementType == MovementType::Elastic && offset[a] != 0) {
                    float speed = velocity_[a];
                    // In a frame with wheel input the spring is three times slower, so it resists
                    // the wheel less.
                    const float smooth = scrolling_ ? elasticity * 3 : elasticity;
                    position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, smooth, dt);
                    if (std::abs(speed) < 1) speed = 0;
                    velocity_[a] = speed;
                } else if (inertia) {
                    // Raising the rate to the elapsed time makes the slowdown independent of frame
                    // rate: at a rate of 0.25, two half-second frames each keep half, the same as
                    // one full second keeping a quarter.
                    velocity_[a] *= std::pow(decelerationRate, dt);
                    // Decay alone would never reach zero, so speeds below 1 are cut off to let the
                    // motion end.
                    if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                    position[a] += velocity_[a] * dt;
                } else {
                    velocity_[a] = 0;
                }
            }
            if (movementType == MovementType::Clamped)
                position += CalculateOffset(view, cb, position - c->anchoredPosition());
            SetContentAnchoredPosition(position);
            // The content may have moved, so the bounds are measured again for the change test
            // below.
            UpdateBounds(view, cb);
        }
        if (dragging_ && inertia) {
            const Vector2 v = (c->anchoredPosition() - prevPosition_) / dt;
            // Blends towards the latest drag speed to smooth out jitter: a frame of 0.02 s takes
            // 20 percent of the new value, and one of 0.1 s or more replaces it entirely.
            velocity_ = glm::mix(velocity_, v, std::min(1.f, dt * 10));
        }
    }
    const Vector2 position = c->anchoredPosition();
    if (!hasPrev_ || !(view == prevView_) || !(cb == prevContent_) || position != prevPosition_) {
        // The first pass only records a baseline. `position` was read before the listeners run, so
        // if one of them moves the content, the next pass sees the difference and reports it.
        if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
        prevView_ = view;
        prevContent_ = cb;
        prevPosition_ = position;
        hasPrev_ = true;
    }
    scrolling_ = false;
}

// Clears the drag and the velocity so that enabling it again does not resume an old drag or glide.
void ScrollRect::InternalDisable() {
    UIBehaviour::InternalDisable();
    dragging_ = scrolling_ = false;
    velocity_ = {0, 0};
}

} // namespace engine
