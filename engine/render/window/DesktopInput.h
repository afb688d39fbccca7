#pragma once
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

#include <string>
#include <vector>

union SDL_Event;

namespace engine {

class InputSystem;

// The desktop's key map, from SDL events into the input module's window source:
//   W A S D / arrows  the on-screen stick          mouse           look (drags), touches (clicks)
//   Space jump, E interact, Shift sprint, F kick, Q push: the keys themselves (input actions bind them)
//   and, while held, a finger on the on-screen button whose object is named for the action, so holding a
//   key holds its button (jetpack, boosters). Other keys can be bound to buttons by name.
class DesktopInput {
public:
    explicit DesktopInput(InputSystem& input);
    ~DesktopInput();
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;
    // The window's key map, or null headless (game code binds its own keys through it).
    static DesktopInput* Current() { return current_; }

    // Window pixels to drawable pixels (high-density screens).
    float pixelScale = 1;
    // Opens the window source at the drawable size.
    void Attach(int width, int height);
    void Resized(int width, int height);
    // True when the event was input (keys, mouse, fingers) and went to the input module.
    bool Handle(const SDL_Event& e);

    // Holding `key` presses the topmost shown UI graphic whose object name (or its parent's) contains one of
    // `names` (case-insensitive).
    void BindKeyToButton(KeyCode key, std::vector<std::string> names);
    static KeyCode KeyFromScancode(int scancode);

    // What the key map does with a key, for tests and tools.
    void Key(KeyCode key, bool down);
    void MouseMove(Vector2 pixelFromTop);
    void MouseButton(int button, bool down);

private:
    struct Binding {
        KeyCode key;
        std::vector<std::string> names;
        bool held = false;
        int finger = 0;
    };
    bool PressButtonFor(Binding& b);

    InputSystem& input_;
    std::vector<Binding> bindings_;
    static inline DesktopInput* current_ = nullptr;
};

} // namespace engine
