/*
 * Keeps a number inside its limits and mirrors it in the anchors of the fill and handle. Pointer
 * input becomes a fraction of the track in UpdateDrag, then a value in SetNormalizedValue, and
 * ends in Set, where it is clamped, stored, drawn and announced in that order. Changes to the
 * limits or rounding go through Set too.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {

float Slider::Clamp(float v) const {
    if (std::isnan(v)) v = min_;
    // The limits are sorted first, so a swapped pair still clamps: with min 10 and max 0, a value
    // of 12 becomes 10.
    v = Mathf::Clamp(v, std::min(min_, max_), std::max(min_, max_));
    return whole_ ? Mathf::Round(v) : v; // halves to even, as the platform rounds
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    // Needed even when Set returns early: a value of 5 stays 5 when the maximum goes from 10 to
    // 20, but its fraction drops from 0.5 to 0.25.
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // Equal limits read as 0, since there is no range to divide by.
    return Mathf::Approximately(min_, max_) ? 0.f : Mathf::InverseLerp(min_, max_, value_);
}
void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(min_, max_, v));
}

void Slider::Set(float v, bool notify) {
    const float c = Clamp(v);
    // An unchanged value ends here, so a listener that writes the same value back does not set off
    // another round.
    if (c == value_) return;
    value_ = c;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 aMin = fill->anchorMin(), aMax = fill->anchorMax();
        auto* img = fill->gameObject()->GetComponent<Image>();
        // A filled image shows the fraction through its fill amount and keeps its anchors; other
        // fills are stretched by moving them.
        if (img && img->type() == Image::Type::Filled) {
            img->SetFillAmount(n);
        } else if (reversed()) {
            // Reversed, the fill grows from the far end: a fraction of 0.3 spans the anchors 0.7
            // to 1.
            aMin[a] = 1 - n;
            aMax[a] = 1;
        } else {
            aMin[a] = 0;
            aMax[a] = n;
        }
        if (aMin != fill->anchorMin() || aMax != fill->anchorMax()) fill->SetAnchors(aMin, aMax);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 aMin = handle->anchorMin(), aMax = handle->anchorMax();
        aMin[a] = aMax[a] = reversed() ? 1 - n : n;
        if (aMin != handle->anchorMin() || aMax != handle->anchorMax()) handle->SetAnchors(aMin, aMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // The track is the handle's parent, else the fill's parent.
    RectTransform* track = nullptr;
    if (RectTransform* h = handleRect.get()) track = dynamic_cast<RectTransform*>(h->parent());
    if (!track)
        if (RectTransform* f = fillRect.get()) track = dynamic_cast<RectTransform*>(f->parent());
    if (!track) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, e.position, nullptr, local)) return;
    const Rect r = track->rect();
    const float size = axis() == 0 ? r.width : r.height;
    if (size <= 0) return;
    // Measured from the rectangle's low edge: with r.x at -100 and a width of 200, a local x of 50
    // gives 0.75, or 0.25 when reversed.
    float n = Mathf::Clamp01(((axis() == 0 ? local.x - r.x : local.y - r.y)) / size);
    if (reversed()) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    Selectable::OnPointerDown(e);
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

void Slider::InternalEnable() {
    Selectable::InternalEnable();
    // Assigned directly and not through Set, so enabling the slider does not invoke
    // onValueChanged.
    value_ = Clamp(value_);
    UpdateVisuals();
}

} // namespace engine
