#pragma once
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

#include <functional>
#include <vector>

namespace engine {

class InputSystem;

// Input for tests and autoplay: presses keys, buttons and fingers as a player would. Each call queues an
// event that the next frame applies; steps scheduled with After run at the start of the first frame whose
// real time has reached them.
class ScriptedInput {
public:
    explicit ScriptedInput(InputSystem& input) : input_(input) {}

    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // Down in the next frame, up in the one after.
    void Tap(KeyCode key);

    void MouseMove(Vector2 position);
    void MouseDown(int button = 0);
    void MouseUp(int button = 0);
    void Scroll(Vector2 delta);

    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId);
    void TouchCancel(int fingerId);

    // Sets the screen size at once (Screen::SetResolution).
    void SetScreenSize(int width, int height);

    void After(double realSeconds, std::function<void(ScriptedInput&)> step);
    bool hasPendingSteps() const { return !steps_.empty(); }

    // --- used by the input system ---
    void RunDueSteps(double now);

private:
    struct Step {
        double due;
        std::function<void(ScriptedInput&)> fn;
    };
    InputSystem& input_;
    std::vector<Step> steps_;
};

} // namespace engine
