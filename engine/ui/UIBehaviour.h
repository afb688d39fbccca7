#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Behaviour.h"

#include <cstdint>

namespace engine {

class RectTransform;

// What a UI component is, so that the UI system sorts a scene's components with one cast each.
enum class UIKind : std::uint8_t {
    Other,
    Canvas,
    CanvasScaler,
    CanvasGroup,
    GraphicRaycaster,
    Graphic,
    Mask,
    RectMask2D,
    LayoutGroup,
    ContentSizeFitter,
    LayoutElement,
    Selectable,
    ScrollRect,
    EventSystem
};

// Base of the UI components. A UI component lives on an object with a RectTransform; one is put in place
// of a plain Transform when the component wakes.
class UIBehaviour : public Behaviour {
public:
    UIKind uiKind() const { return kind_; }
    RectTransform* rectTransform() const;
    bool IsActive() const { return isActiveAndEnabled(); }

protected:
    explicit UIBehaviour(UIKind kind) : kind_(kind) {}
    void InternalAwake() override;
    void InternalEnable() override;
    void InternalDisable() override;

private:
    UIKind kind_;
};

} // namespace engine
