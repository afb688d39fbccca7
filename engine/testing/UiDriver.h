#pragma once
#include "engine/core/Math.h"
#include "engine/testing/Harness.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::testing {

// Outcome of a gesture: converts to bool; `error` says what stood in the way.
struct UiResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

// Drives the UI as a player would, through scripted fingers and the event system, on objects named by
// path: "Canvas/WinPanel/BtnNext", with "Name[n]" for the n-th (from 0) of same-named siblings. A path
// starts at a root object; when no root has the first name, at the first object of that name anywhere.
// Gestures aim at the centre of the object's rectangle and fail (without touching anything) when the
// object is missing, inactive, or covered there by something else. Each gesture steps the frames it needs.
class UiDriver {
public:
    explicit UiDriver(Harness& harness, int finger = 0);

    GameObject* Find(std::string_view path) const;
    static std::string PathOf(const GameObject* go);
    // Screen point at the centre of the object's rectangle.
    Vector2 CenterOf(const GameObject* go) const;

    UiResult Press(std::string_view path, int finger = -1);
    UiResult Release(int finger = -1);
    UiResult Click(std::string_view path);
    UiResult Hold(std::string_view path, double seconds);
    // Press on the object, move by `delta` in `frames` even steps, release.
    UiResult Drag(std::string_view path, Vector2 delta, int frames = 10, int finger = -1);
    UiResult DragTo(std::string_view fromPath, std::string_view toPath, int frames = 10);

    // Raw fingers at screen points; each steps one frame.
    void PressAt(Vector2 screen, int finger = -1);
    void MoveTo(Vector2 screen, int finger = -1);
    void ReleaseFinger(int finger = -1);

    // Active, interactable buttons whose centre a finger would reach, in hierarchy order, as paths.
    std::vector<std::string> VisibleButtons() const;
    // Drawn with some opacity somewhere on the screen (the object or something below it).
    bool IsVisible(std::string_view path) const;
    // The first text on or below the object, without markup; empty when there is none.
    std::string Text(std::string_view path) const;
    std::vector<std::string> Texts(std::string_view path) const;

private:
    UiResult Reach(std::string_view path, Vector2& at) const;
    int Finger(int f) const { return f < 0 ? finger_ : f; }
    Harness& harness_;
    int finger_;
};

} // namespace engine::testing
