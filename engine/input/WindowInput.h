#pragma once
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputSystem;

// What the window layer feeds: raw keys, mouse and fingers in window pixels (origin top-left, as the window
// reports them) and the window size. Converts to screen coordinates (origin bottom-left) and, on a desktop,
// lets the keyboard and mouse stand in for touches. The key map:
//   left mouse button   finger 0 at the cursor (taps, drags on the camera area, buttons)
//   right mouse button  finger 1 at the cursor (a second finger, for two-finger play)
//   W A S D / arrows    finger 2 on the on-screen stick: it goes down at `stickAnchor` (a share of the screen
//                       size from the bottom-left) when the first direction key goes down, moves to the
//                       anchor plus the held direction times `stickRadius` (a share of the shorter screen
//                       side), and lifts when the last direction key is released
//   every key           also reads as itself (GetKey, the input actions), so keyboard bindings work as well
// Real touches (a touch screen) pass through with their own ids offset by 10 so they never clash.
class WindowInput {
public:
    explicit WindowInput(InputSystem& input) : input_(input) {}

    // Coordinates are drawable pixels. Call once when the window opens: a desktop has a keyboard and a mouse
    // but no touch screen.
    void Attach(int width, int height);
    void OnResize(int width, int height);
    void OnKey(KeyCode key, bool down);
    void OnMouseMove(float x, float yFromTop);
    void OnMouseButton(int button, bool down);
    void OnMouseWheel(float dx, float dy);
    // Normalised 0..1 coordinates from the top-left, as touch screens report them.
    void OnFinger(int fingerId, float nx, float nyFromTop, bool down, bool up);

    bool simulateTouches = true;
    Vector2 stickAnchor{0.2f, 0.18f};
    float stickRadius = 0.08f;

private:
    Vector2 ToScreen(float x, float yFromTop) const;
    void UpdateStick();
    InputSystem& input_;
    Vector2 cursor_{0, 0};
    bool stickDown_ = false;
    bool buttonDown_[2] = {};
    bool dirHeld_[4] = {}; // up, down, left, right
};

} // namespace engine
