/*
 * Turns SDL events into calls on the input module's window source, and lets a held key hold down
 * an on-screen button. Events are decoded and scaled in one place, then passed to the small key
 * and mouse methods, which tests can call directly. A key is reported as itself first; if it is
 * bound, a touch with its own finger number is also queued on the matching button and ended when
 * the key comes up. The newest instance is the one found through Current().
 */
#include "engine/render/window/DesktopInput.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/WindowInput.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {
// Fingers held by keys on buttons, clear of the mouse (0, 1), the stick (2) and real touches (10 on).
constexpr int kKeyFingerBase = 40;

// Works byte by byte. The lambda takes unsigned char because tolower is undefined for negative
// values, which bytes above 127 can be as plain char.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Looks at the object and then its parent, as the graphic that takes touches may be a child of the
// named button. The names must already be lower case. They match anywhere in the text: "jump"
// finds "JumpButton", but "run" also finds "Trunk", so choose short names with care.
bool NameMatches(const GameObject* go, const std::vector<std::string>& names) {
    for (int depth = 0; go && depth < 2; ++depth) {
        const std::string n = Lower(go->name);
        for (const std::string& want : names)
            if (n.find(want) != std::string::npos) return true;
        Transform* p = go->transform()->parent();
        go = p ? p->gameObject() : nullptr;
    }
    return false;
}
} // namespace

// Clears the pointer only if it is still this one, so a newer instance stays current.
DesktopInput::~DesktopInput() {
    if (current_ == this) current_ = nullptr;
}

// Sets up the default bindings. Binding one of these keys again later replaces its names.
DesktopInput::DesktopInput(InputSystem& input) : input_(input) {
    current_ = this;
    BindKeyToButton(KeyCode::Space, {"jump", "jetpack", "fly"});
    BindKeyToButton(KeyCode::E, {"interact", "use", "action", "pick"});
    BindKeyToButton(KeyCode::LeftShift, {"sprint", "run", "speed", "boost"});
    BindKeyToButton(KeyCode::F, {"kick", "attack"});
    BindKeyToButton(KeyCode::Q, {"push"});
}

// Each key has one binding. Binding it again swaps the names but keeps the finger and the held
// state, so a key that is down during the change still lifts the finger it put down.
void DesktopInput::BindKeyToButton(KeyCode key, std::vector<std::string> names) {
    for (std::string& n : names) n = Lower(n);
    for (Binding& b : bindings_)
        if (b.key == key) {
            b.names = std::move(names);
            return;
        }
    // The five defaults get fingers 40 to 44 and the next new key 45. Bindings are never removed,
    // so the numbers stay unique.
    const int finger = kKeyFingerBase + static_cast<int>(bindings_.size());
    bindings_.push_back({key, std::move(names), false, finger});
}

void DesktopInput::Attach(int width, int height) { input_.window().Attach(width, height); }
void DesktopInput::Resized(int width, int height) { input_.window().OnResize(width, height); }

// Returns true only when a touch was queued. Key stores that as the held state, so a press that
// found no button has no release to send.
bool DesktopInput::PressButtonFor(Binding& b) {
    UISystem* ui = UISystem::Find();
    if (!ui) return false;
    // The list is kept between calls so its memory can be reused.
    static thread_local std::vector<UIDrawItem> items;
    ui->CollectDrawList(items);
    // Topmost first: the draw list runs bottom to top.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        // Corners of a world-space graphic aren't screen positions, so a touch can't be aimed at
        // them; a graphic that isn't a raycast target wouldn't take it.
        if (it->renderMode == RenderMode::WorldSpace || !it->graphic->raycastTarget) continue;
        if (!NameMatches(it->graphic->gameObject(), b.names)) continue;
        // Half way between opposite corners is the centre: (100, 200) and (300, 260) give (200,
        // 230).
        const Vector3 c = (it->corners[0] + it->corners[2]) * 0.5f;
        InputEvent e;
        e.type = InputEvent::Type::TouchBegin;
        e.id = b.finger;
        e.position = {c.x, c.y};
        e.device = InputDevice::Keyboard;
        input_.Queue(e);
        return true;
    }
    return false;
}

// The key itself is reported whether or not it is bound, so input actions work without any button
// on screen.
void DesktopInput::Key(KeyCode key, bool down) {
    input_.window().OnKey(key, down);
    for (Binding& b : bindings_) {
        if (b.key != key) continue;
        // A second press while held starts no second touch. When no button matched, held stays
        // false and the next press searches again.
        if (down && !b.held) b.held = PressButtonFor(b);
        else if (!down && b.held) {
            b.held = false;
            InputEvent e;
            e.type = InputEvent::Type::TouchEnd;
            e.id = b.finger;
            e.device = InputDevice::Keyboard;
            // Lift where it went down: the touch keeps its last position.
            if (const Touch* t = input_.FindTouch(b.finger)) e.position = t->position;
            input_.Queue(e);
        }
    }
}

void DesktopInput::MouseMove(Vector2 p) { input_.window().OnMouseMove(p.x, p.y); }
void DesktopInput::MouseButton(int button, bool down) { input_.window().OnMouseButton(button, down); }

// True means the event was a kind of input, even when it is dropped on purpose, as key repeats,
// touch echoes and unmapped keys are.
bool DesktopInput::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (e.key.repeat) return true;
        // Scancodes name the place of a key and not its letter, so W A S D keep their shape on
        // other keyboard layouts.
        const KeyCode k = KeyFromScancode(e.key.keysym.scancode);
        if (k != KeyCode::None) Key(k, e.type == SDL_KEYDOWN);
        return true;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true; // a touch screen's echo: the finger comes too
        MouseMove({e.motion.x * pixelScale, e.motion.y * pixelScale});
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) return true;
        // Left is 0 and right is 1; the middle and side buttons all share 2.
        const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        // Moves the pointer first, so the click lands at its own position even if no motion event
        // came before it.
        MouseMove({e.button.x * pixelScale, e.button.y * pixelScale});
        MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
        return true;
    }
    case SDL_MOUSEWHEEL: input_.window().OnMouseWheel(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)); return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        // SDL gives finger positions as 0 to 1 across the window, so pixelScale isn't applied. A
        // plain move has both flags false.
        input_.window().OnFinger(static_cast<int>(e.tfinger.fingerId), e.tfinger.x, e.tfinger.y,
                                 e.type == SDL_FINGERDOWN, e.type == SDL_FINGERUP);
        return true;
    default: return false;
    }
}

// The ranges count on both enums listing these keys in the same unbroken order: C is two after A
// in SDL, so it becomes two after KeyCode::A.
KeyCode DesktopInput::KeyFromScancode(int sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sc - SDL_SCANCODE_A));
    // Stops at 9 because SDL places 0 after 9; the switch below handles 0.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sc - SDL_SCANCODE_F1));
    switch (sc) {
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_RETURN: return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_DELETE: return KeyCode::Delete;
    case SDL_SCANCODE_INSERT: return KeyCode::Insert;
    case SDL_SCANCODE_HOME: return KeyCode::Home;
    case SDL_SCANCODE_END: return KeyCode::End;
    case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
    case SDL_SCANCODE_MINUS: return KeyCode::Minus;
    case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
    case SDL_SCANCODE_COMMA: return KeyCode::Comma;
    case SDL_SCANCODE_PERIOD: return KeyCode::Period;
    case SDL_SCANCODE_SLASH: return KeyCode::Slash;
    case SDL_SCANCODE_SEMICOLON: return KeyCode::Semicolon;
    case SDL_SCANCODE_APOSTROPHE: return KeyCode::Quote;
    case SDL_SCANCODE_LEFTBRACKET: return KeyCode::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET: return KeyCode::RightBracket;
    case SDL_SCANCODE_BACKSLASH: return KeyCode::Backslash;
    case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
    // Keys without an entry, such as those of the keypad, give None, and Handle then passes
    // nothing on.
    default: return KeyCode::None;
    }
}

} // namespace engine
