#pragma once
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::testing {

// The UI as a player finds it, for play scripts and dumps. An object is visible when it is active in the
// hierarchy, every canvas above it is drawn and no canvas group above it is at alpha 0; it is "on" when it is
// visible, interactable, and hit testing at its centre lands on it (or on something below it).
// Rectangles are in reference pixels: the 1080 x 1920 screen the UI is authored for, origin bottom-left.
class UiScanner {
public:
    static constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;

    struct Control {
        std::string path;
        const char* kind; // "button", "toggle", "scroll-view" or "pointer-area"
        bool on = false;
        Rect rect;
    };

    // What kind of interactive object it is, or null for none.
    static const char* KindOf(const GameObject* go);
    // False with `why` saying what hides it.
    static bool Visible(const GameObject* go, std::string* why = nullptr);
    static bool Interactable(const GameObject* go);
    // Whether a finger at the centre reaches the object now; `centre` gets the screen point either way
    // (when the object has a rectangle), `why` what stands in the way, naming any object hit instead.
    static bool Reachable(const GameObject* go, Vector2& centre, std::string* why = nullptr);

    static Rect ScreenRect(const GameObject* go);
    static Rect ReferenceRect(const GameObject* go);
    // Screen pixels per reference pixel, per axis.
    static Vector2 ReferenceScale();

    // Every visible interactive object, sorted by path.
    static std::vector<Control> Controls();
    // The listing, a line each: PATH<TAB>KIND<TAB>on|off<TAB>x,y,w,h
    static std::string ListUi();
};

} // namespace engine::testing
