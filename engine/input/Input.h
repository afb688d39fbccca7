#pragma once
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <string_view>
#include <vector>

namespace engine {

// The devices as the game reads them, for the current frame (state gathered at the start of the frame).
// Mouse buttons: 0 left, 1 right, 2 middle. Positions are screen pixels from the bottom-left corner.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent();

    static int touchCount();
    // Touches in the order their fingers went down. An index out of range logs an error and returns a
    // default touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported();

    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName);
};

} // namespace engine
