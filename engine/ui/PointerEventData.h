#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

class Graphic;

// The topmost graphic under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition{0, 0};
    Vector3 worldPosition{0, 0, 0};
    int sortingOrder = 0;
    int depth = 0; // draw index within its canvas
    bool isValid() const { return static_cast<bool>(gameObject); }
    void Clear() { *this = RaycastResult{}; }
};

// One pointer (a finger, or a mouse button) as the event system tracks it from press to release.
// Fingers have their finger id; the mouse buttons are -1 (left), -2 (right) and -3 (middle).
class PointerEventData {
public:
    enum class InputButton { Left, Right, Middle };

    int pointerId = 0;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};
    Vector2 pressPosition{0, 0};
    Vector2 scrollDelta{0, 0};
    InputButton button = InputButton::Left;
    int clickCount = 0;
    float clickTime = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    Ref<GameObject> pointerEnter;    // object the pointer is over
    Ref<GameObject> pointerPress;    // object that took the press (down handler, else click handler)
    Ref<GameObject> rawPointerPress; // object hit at the press
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerClick;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

} // namespace engine
